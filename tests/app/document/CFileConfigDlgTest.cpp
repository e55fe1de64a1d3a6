// The Configure dialog on a machine of our own making: a fake sysfs tree
// with a plain serial port, a PCL-7 cable and a PCL-5 cable.
#include "app/document/CFileConfigDlg.h"
#include "app/commands/LinkSettings.h"
#include "platform/sys/files/ProgramFolder.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "platform/win/testing/WindowTest.h"
#include "share/language/DisplayLanguage.h"
#include "share/language/LanguageTable.h"
#include "share/language/StringResources.h"
#include "share/program/XmlProfile.h"
#include "ui/help/ContextHelp.h"
#include "ui/language/StringResourceLoader.h"

#include "support/FakeSysfs.h"
#include "support/TempDir.h"

#include <QImage>
#include <set>
#include <string>
#include <vector>

namespace {

// Both caution texts are compared whole with the message box's text, so a change of a single
// letter or line break in the dialog's wording fails the tests.
const char* const kRateCaution =
    "This baud rate is not recommended.\nWhen this setting is used, the programming may not be able to "
    "complete successfully.\nIn the worst case, the programming data may be damaged and broken.";
const char* const kPcl5Caution = "Selected inteface is not supported.";

// A machine with three ports, listed by the port combo in this order: row 0 is COM1, row 1 the
// PCL-7 cable at COM103, row 2 the PCL-5 cable at COM104. Each test registers its work on dialog
// 602 with modal.Expect, runs DoModal, then checks the g_Com globals, the profile and the message
// boxes shown.
class CFileConfigDlgTest : public WindowTest {
protected:
    // The globals outlast a test, so each test starts again from COM103 at 230400. The dialog is a
    // member, built before this runs, and so gets its sysfs root here, ahead of any DoModal.
    void SetUp() override {
        ResourceLoader::Install(ResourceScript::Load(HS_RESOURCES_DIR "/hs730.rc"));
        InstallStringResourceLoader();
        SetModulePathOverride(dir.File("HS730"));
        SetProfilePath(dir.File("HS730.xml"));
        sys.AddTty("ttyS0", "devices/platform/serial8250/ttyS0", "4");
        sys.AddUsbAdapter(2, "Maker", "PCL-7 Programming Cable"); // COM103 (PCL-7)
        sys.AddUsbAdapter(3, "Maker", "PCL-5 Cable");             // COM104
        g_ComPort = 103;
        g_ComType = kCablePcl7;
        g_BaudRate = 230400;
        dialog.SetSysfsRoot(sys.Root());
    }
    // The paths are global while the temp folder goes with the fixture's members, after this has
    // run. They must stop pointing into the folder here, or the next test would inherit them.
    void TearDown() override {
        SetProfilePath("");
        SetModulePathOverride("");
        SetStringResourceLoader({});
        WindowTest::TearDown();
    }

    // The cast is unchecked: the id has to be that of a combo box of the dialog.
    static CComboBox* Combo(CDialog& d, int id) { return static_cast<CComboBox*>(d.GetDlgItem(id)); }
    static std::vector<std::string> Items(CDialog& d, int id) {
        std::vector<std::string> items;
        for (int i = 0; i < Combo(d, id)->GetCount(); ++i)
            items.push_back(Combo(d, id)->GetLBText(i));
        return items;
    }
    // A negative selection index means that no row is chosen. It is told as "none", which no
    // rate's text can be mistaken for.
    static std::string SelectedRate(CDialog& d) {
        CComboBox* rates = Combo(d, CFileConfigDlg::kBaudRateCombo);
        return rates->GetCurSel() < 0 ? "none" : rates->GetLBText(rates->GetCurSel());
    }
    // Chosen as a user would, so that the dialog's own handling of a new port runs and refills the
    // rates. The row counts from 0 in the order the fixture's ports are listed.
    static void ChoosePort(CDialog& d, int row) {
        UserInput::ChooseComboItem(d.GetDlgItem(CFileConfigDlg::kComPortCombo), row);
    }
    static void ClickOk(CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); }
    // The "-" is given back for a key that was never written, which tells "nothing stored" from
    // any stored number.
    std::string Stored(const char* key) { return GetProfileString(kConfigureSection, key, "-"); }

    // The order of these members matters: sys is built from a path inside dir, so dir has to be
    // constructed first and destroyed last.
    TempDir dir;
    FakeSysfs sys{dir.File("sys")};
    CFileConfigDlg dialog;
};

TEST_F(CFileConfigDlgTest, OffersTheMachinesPortsWithTheConfiguredOneSelected) {
    const std::string shot = ::testing::TempDir() + "configure_dialog_602.png";
    // Registered before DoModal, which does not return until the work has closed the dialog. A
    // failing ASSERT in the work leaves only the lambda, and the click on OK after it is then
    // skipped.
    modal.Expect(602, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Configuration");
        EXPECT_EQ(Items(d, CFileConfigDlg::kComPortCombo),
                  (std::vector<std::string>{"COM1", "COM103 (PCL-7)", "COM104"}));
        EXPECT_EQ(Combo(d, CFileConfigDlg::kComPortCombo)->GetCurSel(), 1);
        EXPECT_EQ(Items(d, CFileConfigDlg::kBaudRateCombo),
                  (std::vector<std::string>{"115200", "230400", "460800"}));
        EXPECT_EQ(SelectedRate(d), "230400");
        UserInput::ProcessEvents();
        ASSERT_TRUE(Screenshot::Save(&d, shot));
        ClickOk(d);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(messageBoxes.Records().empty()); // a PCL-7 cable runs at any rate
    EXPECT_EQ(g_ComPort, 103);
    EXPECT_EQ(g_ComType, kCablePcl7);
    EXPECT_EQ(g_BaudRate, 230400);
    EXPECT_EQ(Stored("ComPort"), "103");
    EXPECT_EQ(Stored("BaudRate"), "230400");
    // The cable type is stored as its number, so this also pins kCablePcl7 to 4, the value a
    // profile already written would hold.
    EXPECT_EQ(Stored("ComType"), "4");
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
}

TEST_F(CFileConfigDlgTest, APcl5CableLeavesOnly115200AndIsWarnedAbout) {
    modal.Expect(602, [&](CDialog& d) {
        // The rate goes from 230400 to 460800 to none: the PCL-5 list holds only 115200, so the
        // rate selected before has no row there. OK without a selected rate still has to yield
        // 115200.
        ChoosePort(d, 0); // another port: 460800 preselected
        EXPECT_EQ(SelectedRate(d), "460800");
        ChoosePort(d, 2);
        EXPECT_EQ(Items(d, CFileConfigDlg::kBaudRateCombo), (std::vector<std::string>{"115200"}));
        EXPECT_EQ(SelectedRate(d), "none");
        ClickOk(d);
    });
    // The answer is queued ahead because the box opens while the click on OK is being handled,
    // inside DoModal.
    messageBoxes.Answer(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    const MessageBoxRequest box = messageBoxes.Last();
    EXPECT_EQ(box.text, kPcl5Caution);
    EXPECT_EQ(box.caption, "Caution");
    EXPECT_EQ(box.style, static_cast<unsigned>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(g_ComPort, 104);
    EXPECT_EQ(g_ComType, kCablePcl5);
    EXPECT_EQ(g_BaudRate, 115200); // never the 0 that no port opens at
    EXPECT_EQ(Stored("BaudRate"), "115200");
}

TEST_F(CFileConfigDlgTest, APcl5CableKeeps115200WhenItWasSelected) {
    // Replaces the 230400 of SetUp before the dialog opens and reads it. As 115200 is in the short
    // list and in the full one, the selection survives the change in both directions.
    g_BaudRate = 115200;
    modal.Expect(602, [&](CDialog& d) {
        ChoosePort(d, 2);
        EXPECT_EQ(SelectedRate(d), "115200");
        ChoosePort(d, 1); // back to the configured port: the rate stays
        EXPECT_EQ(Items(d, CFileConfigDlg::kBaudRateCombo).size(), 3u);
        EXPECT_EQ(SelectedRate(d), "115200");
        UserInput::Click(d.GetDlgItem(CFileConfigDlg::kCancelButton));
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(CFileConfigDlgTest, APlainPortIsWarnedAboutAtEveryRate) {
    // Each pass opens a new dialog, but the globals carry over: from the second pass on, COM1 is
    // already the configured port. The port is chosen before the rate because choosing a port can
    // change the selected rate.
    for (int rateRow : {0, 1, 2}) {
        CFileConfigDlg configure;
        configure.SetSysfsRoot(sys.Root());
        modal.Expect(602, [&](CDialog& d) {
            ChoosePort(d, 0);
            UserInput::ChooseComboItem(d.GetDlgItem(CFileConfigDlg::kBaudRateCombo), rateRow);
            ClickOk(d);
        });
        messageBoxes.Answer(IDOK);
        EXPECT_EQ(configure.DoModal(), IDOK);
        EXPECT_EQ(messageBoxes.Last().text, kRateCaution);
        EXPECT_EQ(messageBoxes.Last().caption, "Caution");
        EXPECT_EQ(g_ComPort, 1);
        EXPECT_EQ(g_ComType, kCableSerialPort);
    }
    // The last pass took row 2, the 460800. Three records for three passes mean one caution for
    // each OK.
    EXPECT_EQ(g_BaudRate, 460800);
    EXPECT_EQ(messageBoxes.Records().size(), 3u);
}

TEST_F(CFileConfigDlgTest, EnterAwayFromOkAndCancelChangeNothing) {
    modal.Expect(602, [&](CDialog& d) {
        ChoosePort(d, 0);
        // Return must not act as OK here, so the dialog is still open for Escape to cancel. The
        // choice of COM1 then reaches neither the globals nor the profile.
        UserInput::Key(Qt::Key_Return); // the focus is in the port combo
        EXPECT_FALSE(d.HasEnded());
        UserInput::Key(Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(g_ComPort, 103);
    EXPECT_EQ(g_BaudRate, 230400);
    EXPECT_EQ(Stored("ComPort"), "-");
}

TEST_F(CFileConfigDlgTest, TheProfilesPortIsSelectedOnce) {
    // Only the port and the cable type are written, not the rate. Loading must follow the writes
    // and precede DoModal, as it replaces the globals set by SetUp; the dialog is then expected at
    // row 2 with 115200.
    WriteProfileInt(kConfigureSection, "ComPort", 104);
    WriteProfileInt(kConfigureSection, "ComType", kCablePcl5);
    LoadConfigureSettings();
    modal.Expect(602, [&](CDialog& d) {
        EXPECT_EQ(Combo(d, CFileConfigDlg::kComPortCombo)->GetCurSel(), 2);
        EXPECT_EQ(SelectedRate(d), "115200");
        UserInput::Click(d.GetDlgItem(CFileConfigDlg::kCancelButton));
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(CFileConfigDlgTest, AMachineWithoutPortsOffersNothingButCancel) {
    // A second, empty tree with a dialog of its own, since the fixture's dialog already looks at
    // the tree with three ports.
    TempDir empty;
    FakeSysfs none(empty.File("sys"));
    CFileConfigDlg configure;
    configure.SetSysfsRoot(none.Root());
    modal.Expect(602, [&](CDialog& d) {
        EXPECT_FALSE(d.GetDlgItem(CFileConfigDlg::kComPortCombo)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(CFileConfigDlg::kBaudRateCombo)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDOK)->IsWindowEnabled());
        EXPECT_EQ(Combo(d, CFileConfigDlg::kComPortCombo)->GetCount(), 0);
        UserInput::Click(d.GetDlgItem(CFileConfigDlg::kCancelButton));
    });
    EXPECT_EQ(configure.DoModal(), IDCANCEL);
    // Finding no port must not clear the configured one.
    EXPECT_EQ(g_ComPort, 103);
}

// Stands in for the help viewer: a test fills topics to decide which controls have help of their
// own, and opened keeps the ids asked for, in order.
class RecordingHelp : public HelpProvider {
public:
    bool HasHelpTopic(int rid) const override { return topics.count(rid) > 0; }
    void ShowHelpContext(int rid, CWnd*) override { opened.push_back(rid); }
    std::set<int> topics;
    std::vector<int> opened;
};

// The frame and the labels of the two lists have ids, so a language names them.
TEST_F(CFileConfigDlgTest, TheFrameAndTheLabelsSpeakTheDisplayLanguage) {
    // An element's number is the dialog's times 10000 plus the control's: 602 and 3201 give
    // RID_6023201. The XML's &amp; is read as a plain &, the mark of the access key, which the
    // checks below therefore expect.
    ASSERT_TRUE(LoadDisplayLanguage(dir.Write("de.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<Language xml:lang="de"><Configuration>
  <RID_6023201><base>Select COM Port and Baud Rate</base><string>Anschluss und Rate</string></RID_6023201>
  <RID_6022001><base>COM &amp;Port</base><string>&amp;Anschluss</string></RID_6022001>
  <RID_6022002><base>&amp;Baud Rate</base><string>&amp;Rate</string></RID_6022002>
</Configuration></Language>
)")));
    modal.Expect(602, [&](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(3201), "Anschluss und Rate");
        EXPECT_EQ(d.GetDlgItemText(2001), "&Anschluss");
        EXPECT_EQ(d.GetDlgItemText(2002), "&Rate");
        UserInput::Click(d.GetDlgItem(CFileConfigDlg::kCancelButton));
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    LoadDisplayLanguage("");
}

TEST_F(CFileConfigDlgTest, HelpOpensAtTheControlOrTheDialog) {
    RecordingHelp help;
    // Only the baud rate combo has a topic, 602 * 10000 + 2102 = 6022102. The port combo has none
    // and falls back to the dialog's 6020000, which the Help button opens too.
    help.topics = {MakeRid(0, 602, CFileConfigDlg::kBaudRateCombo)};
    SetHelpProvider(&help);
    modal.Expect(602, [&](CDialog& d) {
        d.GetDlgItem(CFileConfigDlg::kBaudRateCombo)->SetFocus(); // tabbed to
        UserInput::Key(Qt::Key_F1);
        d.GetDlgItem(CFileConfigDlg::kComPortCombo)->SetFocus();
        UserInput::Key(Qt::Key_F1); // no topic of its own
        UserInput::Click(d.GetDlgItem(kHelpButtonId));
        UserInput::Click(d.GetDlgItem(CFileConfigDlg::kCancelButton));
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The provider is held by pointer and help is a local, so it is taken out before the test
    // returns.
    SetHelpProvider(nullptr);
    EXPECT_EQ(help.opened, (std::vector<int>{6022102, 6020000, 6020000}));
}

} // namespace
