// The writer's main dialog as a technician uses it: the FIRMWARE UPDATE page
// with the containers of its folder, their information, sorting, rescanning,
// the folder chooser, the connection settings and closing.
#include "WriterFixture.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/sys/devices/SerialDevice.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/controls/CListCtrl.h"
#include "platform/win/frames/CStatusBar.h"
#include "platform/win/testing/Screenshot.h"
#include "writer/dialog/PageSettings.h"
#include "writer/link/ConnectType.h"
#include "writer/link/WriterCancelFlag.h"

#include "FilePermissionsApply.h"
#include "support/FakeSysfs.h"
#include "support/FifoGuard.h"
#include "support/SparseFile.h"

#include <QAbstractScrollArea>
#include <QFontMetrics>

#include <functional>
#include <vector>

namespace {

using namespace zu7;

constexpr int kList = 1054; // the FIRMWARE UPDATE page's list
constexpr int kReload = 1074;
constexpr int kBrowse = 1064;

class MainDialogTest : public WriterFixture {
protected:
    // Opens the dialog on the test's folder and settings, lets check work it,
    // then closes it with Close.
    void Run(const std::function<void(CZU4Dlg&)>& check) {
        // What the dialog needs to know is set before DoModal. A test that writes no COM_PORT or
        // BAUDRATE gets port 1 and 115200.
        CZU4Dlg dialog;
        dialog.m_programFolder = dir.Path();
        dialog.m_title = "ZU7 ";
        dialog.m_comPort = GetPrivateProfileInt("Initialize", "COM_PORT", 1, dir.File("ZU7.ini"));
        dialog.m_baudRate = GetPrivateProfileInt("Initialize", "BAUDRATE", 115200, dir.File("ZU7.ini"));
        LoadPageSettings(dialog, dir.File("ZU7.ini"));
        dialog.SetSysfsRoot(sys.Root());
        // DoModal returns only once the dialog has ended, so the check has to be registered
        // beforehand and runs inside that call. A failed ASSERT in a check leaves only the check:
        // the Close click below still follows and the test does not hang.
        modal.Expect(CZU4Dlg::IDD, [&](CDialog& shown) {
            auto& writer = static_cast<CZU4Dlg&>(shown);
            check(writer);
            // A check may have ended the dialog itself; then there is nothing left to close.
            if (!writer.HasEnded())
                UserInput::Click(writer.GetDlgItem(CZU4Dlg::kCloseButton));
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    // The cast is unchecked: the id must belong to a list control that exists, or the reference is
    // invalid.
    static CListCtrl& List(CZU4Dlg& dialog) { return *static_cast<CListCtrl*>(dialog.GetDlgItem(kList)); }
    // Gives column 0 from top to bottom as the list shows it, so comparing the result checks the
    // sort order as well as which files are listed.
    static std::vector<std::string> Names(CZU4Dlg& dialog) {
        std::vector<std::string> names;
        for (int item = 0; item < List(dialog).GetItemCount(); ++item)
            names.push_back(List(dialog).GetItemText(item, 0));
        return names;
    }
    // The search starts before the first row (-1) and gives a negative index when nothing is
    // selected, which becomes an empty string here.
    static std::string Selected(CZU4Dlg& dialog) {
        const int item = List(dialog).GetNextItem(-1, LVNI_SELECTED);
        return item >= 0 ? List(dialog).GetItemText(item, 0) : "";
    }
    static std::string Combo(CZU4Dlg& dialog, int id) { return dialog.GetDlgItem(id)->GetWindowText(); }
    static std::string InfoBox(CZU4Dlg& dialog) { return dialog.GetDlgItemText(CZU4Dlg::kInfoBox); }

    // Lies inside the test folder, which the base class has already made when this member is
    // built.
    FakeSysfs sys{dir.File("sys")};
};

// Builds one line of the information box: the text filled with blanks to 60 characters, then two
// stars, 62 in all like the star rows. "** [PRODUCT NAME   ] KPR-480" has 28 characters and so
// gets 32 blanks. Text longer than 60 would be cut.
std::string Line(const std::string& text) {
    std::string line = text;
    line.resize(60, ' ');
    return line + "**\n";
}

// The ages are 30, 10 and 5, and a smaller age is newer, so V0102 has to be selected although it
// comes last by name. Its upper-case extension must not keep it out of the list.
TEST_F(MainDialogTest, TheFolderContainersAndTheNewestOnesInformation) {
    Container("KPR-480_V0100.zu7", "V1.00", 30);
    Container("KPR-480_V0102.ZU7", "V1.02", 5);
    std::ofstream(dir.File("KPR-480_V0101.zu7"))
        << "KPR-480 other\nV1.01\n0x0101\n\n\n\n\nfirst other\nsecond other\n";
    // The unnamed stream above is closed at the end of its statement, so no late write can replace
    // the date set here.
    SetAge(dir.File("KPR-480_V0101.zu7"), 10);
    // Two entries that must stay out of the list: a file with another extension, and a folder that
    // has a container's extension.
    dir.Write("KB482_BOOT_V1.ais", "");
    std::filesystem::create_directory(dir.File("folder.zu7"));
    Run([&](CZU4Dlg& dialog) {
        EXPECT_EQ(Names(dialog),
                  (std::vector<std::string>{"KPR-480_V0100.zu7", "KPR-480_V0101.zu7", "KPR-480_V0102.ZU7"}));
        EXPECT_EQ(Selected(dialog), "KPR-480_V0102.ZU7"); // nothing saved: the newest
        const std::string stars(62, '*');
        EXPECT_EQ(InfoBox(dialog), stars + "\n" + Line("** [PRODUCT NAME   ] KPR-480") +
                                       Line("** [FIRM VERSION   ] V1.02") +
                                       Line("** [CHECK SUM      ] 0x1A2B") + stars + "\n");
        // Row 1 is V0101, as the rows stand in name order; the box must follow the selection.
        UserInput::ChooseListItem(&List(dialog), 1);
        EXPECT_EQ(InfoBox(dialog), stars + "\n" + Line("** [PRODUCT NAME   ] KPR-480 other") +
                                       Line("** [FIRM VERSION   ] V1.01") +
                                       Line("** [CHECK SUM      ] 0x0101") +
                                       Line("** [Other 1        ] first other") +
                                       Line("** [Other 2        ] second other") + stars + "\n");
        // Only the FIRMWARE UPDATE page shows; the duplex row and File Conv do not.
        EXPECT_EQ(dialog.GetDlgItem(1034)->GetWindowText(), " FIRMWARE UPDATE FILES ");
        for (int id : {1031, 1032, 1033, 1035, 1036, 1037, 1038, 1044, 1011, 1015, 1020, 1049})
            EXPECT_FALSE(dialog.GetDlgItem(id)->IsWindowVisible()) << id;
        EXPECT_TRUE(dialog.GetDlgItem(CZU4Dlg::kWriteButton)->IsWindowEnabled());
        ASSERT_TRUE(Screenshot::Save(&dialog, ::testing::TempDir() + "zu7_main_window.png"));
    });
}

// One empty pane along the whole bottom edge, below the Close button.
TEST_F(MainDialogTest, TheStatusBarRunsEmptyAlongTheBottomEdge) {
    Run([&](CZU4Dlg& dialog) {
        // The cast gives null both when no control has this id and when it is of another class, so
        // the one check below covers both.
        auto* bar = dynamic_cast<CStatusBar*>(dialog.GetDlgItem(static_cast<int>(AFX_IDW_STATUS_BAR)));
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(bar->IsWindowVisible());
        ASSERT_EQ(bar->GetCount(), 1);
        EXPECT_EQ(bar->GetShownText(0), "");
        // GetWindowRect answers in screen coordinates and GetClientRect in the dialog's own, so
        // both window rectangles are converted before they are compared.
        CRect client, place, close;
        dialog.GetClientRect(&client);
        bar->GetWindowRect(&place);
        dialog.ScreenToClient(&place);
        dialog.GetDlgItem(CZU4Dlg::kCloseButton)->GetWindowRect(&close);
        dialog.ScreenToClient(&close);
        EXPECT_EQ(place.left, client.left);
        EXPECT_EQ(place.right, client.right);
        EXPECT_EQ(place.bottom, client.bottom);
        EXPECT_GT(place.Height(), 0);
        EXPECT_GE(place.top, close.bottom) << "the bar covers the Close button";
    });
}

// By date, oldest first, the files are C, B, A; by name A, B, C. The first click on the date
// column must therefore turn the list round.
TEST_F(MainDialogTest, HeadersSortBothWaysAndReloadKeepsTheOrder) {
    Container("B.zu7", "V2", 20);
    Container("A.zu7", "V1", 10);
    Container("C.zu7", "V3", 30);
    Run([&](CZU4Dlg& dialog) {
        // The image of a column's header shows the sort: 0 for ascending, 1 for descending, -1
        // when the list is not sorted by that column.
        const auto arrowOf = [&](int column) {
            HDITEM item;
            List(dialog).GetHeaderCtrl()->GetItem(column, &item);
            return item.iImage;
        };
        UserInput::ClickColumnHeader(&List(dialog), 1);
        EXPECT_EQ(Names(dialog), (std::vector<std::string>{"C.zu7", "B.zu7", "A.zu7"}));
        EXPECT_EQ(arrowOf(1), 0);
        EXPECT_EQ(arrowOf(0), -1);
        UserInput::ClickColumnHeader(&List(dialog), 1);
        EXPECT_EQ(Names(dialog), (std::vector<std::string>{"A.zu7", "B.zu7", "C.zu7"}));
        EXPECT_EQ(arrowOf(1), 1);
        EXPECT_EQ(Selected(dialog), "A.zu7"); // the newest stays selected through the sorts
        // Newest first and ascending by name both give A, B, C here, so it is the arrow checked
        // after the reload that tells that the date order was kept.
        UserInput::Click(dialog.GetDlgItem(kReload));
        EXPECT_EQ(Names(dialog), (std::vector<std::string>{"A.zu7", "B.zu7", "C.zu7"}));
        EXPECT_EQ(arrowOf(1), 1);
        UserInput::ClickColumnHeader(&List(dialog), 0); // the next click sorts ascending again
        EXPECT_EQ(Names(dialog), (std::vector<std::string>{"A.zu7", "B.zu7", "C.zu7"}));
        EXPECT_EQ(arrowOf(0), 0);
        EXPECT_EQ(arrowOf(1), -1);
    });
}

// The list shows every name and date whole beside each other, with room
// for the vertical scroll bar once it has one (from ten files on).
TEST_F(MainDialogTest, NamesAndDatesShowWholeWithOrWithoutTheScrollBar) {
    const int counts[] = {3, 10};
    ASSERT_EQ(std::size(counts), 2u);
    for (const int count : counts) {
        // Settings and files of the round before go with the folder, so each round's list holds
        // just its own containers.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        for (int n = 0; n < count; ++n)
            Container(FormatString("KPR-480_V01%02d_0103.zu7", n), "V1", n);
        Run([&](CZU4Dlg& dialog) {
            CListCtrl& list = List(dialog);
            ASSERT_EQ(list.GetItemCount(), count);
            const auto* view = static_cast<const QAbstractScrollArea*>(list.GetWidget());
            const QFontMetrics metrics(view->font());
            // A cell paints its text 4 pixels in from its left edge and 2 from its right.
            for (int column = 0; column < 2; ++column)
                for (int item = 0; item < count; ++item) {
                    const std::string text = list.GetItemText(item, column);
                    EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)) + 6,
                              list.GetColumnWidth(column))
                        << count << " files: " << text;
                }
            // Qt's viewport leaves out the space a visible scroll bar takes, so with ten files the
            // two columns must fit into what remains beside it.
            EXPECT_LE(list.GetColumnWidth(0) + list.GetColumnWidth(1), view->viewport()->width())
                << count << " files";
        });
    }
}

TEST_F(MainDialogTest, ANewContainerAppearsAtTheNextRescanAndTheSelectionStays) {
    Container("A.zu7", "V1", 10);
    Container("B.zu7", "V2", 5);
    // Names the older of the two files, so that the selection shows the setting at work and not
    // the choice of the newest.
    WriteIni("CURRENT_FILE_ZU7", "A.zu7");
    Run([&](CZU4Dlg& dialog) {
        EXPECT_EQ(Selected(dialog), "A.zu7");
        // The timer message is sent by hand: the rescan is over when SendMessage returns, and the
        // test need not wait for the real timer.
        dialog.SendMessage(WM_TIMER, CZU4Dlg::kRescanTimer); // nothing changed
        EXPECT_EQ(Selected(dialog), "A.zu7");
        // The new file is the newest and sorts between the other two, yet it must not draw the
        // selection away from A.zu7.
        Container("AA.zu7", "V3", 0);
        dialog.SendMessage(WM_TIMER, CZU4Dlg::kRescanTimer);
        EXPECT_EQ(Names(dialog), (std::vector<std::string>{"A.zu7", "AA.zu7", "B.zu7"}));
        EXPECT_EQ(Selected(dialog), "A.zu7");
        EXPECT_NE(InfoBox(dialog).find("V1"), std::string::npos);
        // A new boot image in the program folder rescans the hidden pages, not the box.
        dir.Write("KB482_BOOT_V2.ais", "");
        dialog.SendMessage(WM_TIMER, CZU4Dlg::kRescanTimer);
        EXPECT_NE(InfoBox(dialog).find("V1"), std::string::npos);
    });
}

// Only regular files are listed: a FIFO named like the newest container
// would hold up the start (and every rescan) when opened, and a dangling
// link has no date. A link to a container is one.
TEST_F(MainDialogTest, FifosAndDanglingLinksAreNeitherListedNorOpened) {
    Container("A.zu7", "V1", 10);
    FifoGuard fifo(dir.File("B.zu7"));
    ASSERT_TRUE(fifo.Made());
    std::filesystem::create_symlink(dir.File("gone.zu7"), dir.File("C.zu7"));
    std::filesystem::create_symlink(dir.File("A.zu7"), dir.File("D.zu7"));
    EXPECT_TRUE(fifo.RunsWithoutWaiting([&] {
        Run([&](CZU4Dlg& dialog) {
            EXPECT_EQ(Names(dialog), (std::vector<std::string>{"A.zu7", "D.zu7"}));
            // Both names lead to the same file, so the box shows V1 whichever of them is selected.
            EXPECT_NE(InfoBox(dialog).find("V1"), std::string::npos);
            dialog.SendMessage(WM_TIMER, CZU4Dlg::kRescanTimer);
            EXPECT_EQ(Names(dialog), (std::vector<std::string>{"A.zu7", "D.zu7"}));
        });
    }));
    EXPECT_TRUE(messageBoxes.Records().empty());
}

// A container that cannot be read, or is far larger than any container can
// be, is neither listed nor chosen, however new or remembered: chosen at the
// start it would greet the user with "The file cannot be opened." before
// the window shows.
TEST_F(MainDialogTest, WhatCannotBeReadIsNeitherListedNorChosen) {
    // Each form makes a file that is newer than GOOD.zu7 and carries V9.99, so it would win the
    // selection if it were listed, and the box would then lack V1.
    const struct {
        const char* form;
        std::function<void(const std::string& path)> make;
    } forms[] = {
        {"200 MB", [](const std::string& path) { MakeSparseFile(path, 200'000'000, "KPR-480\nV9.99\n"); }},
        {"no read permission",
         [](const std::string& path) {
             // The stream is closed before the permissions are taken away.
             std::ofstream(path) << "KPR-480\nV9.99\n0x1A2B\nx\nx\nx\nx\n\n\n[CPU Data]\n:021222000030\n";
             std::filesystem::permissions(path, std::filesystem::perms::none);
         }},
    };
    ASSERT_EQ(std::size(forms), 2u);
    Container("GOOD.zu7", "V1", 10);
    for (const auto& form : forms) {
        // A file can be chosen at the start in two ways, as the newest or as the remembered one;
        // both are tried with each form.
        for (const bool remembered : {false, true}) {
            SCOPED_TRACE(std::string(form.form) + (remembered ? ", remembered" : ""));
            form.make(dir.File("NEW.zu7"));
            WriteIni("CURRENT_FILE_ZU7", remembered ? "NEW.zu7" : "");
            // A process with root's rights can read a file whatever its permission bits say, and
            // the round would then prove nothing; so it goes on only if the permissions hold.
            const FilePermissionsApply permissions;
            ASSERT_TRUE(permissions.Held());
            Run([&](CZU4Dlg& dialog) {
                EXPECT_EQ(Names(dialog), std::vector<std::string>{"GOOD.zu7"});
                EXPECT_EQ(Selected(dialog), "GOOD.zu7");
                EXPECT_NE(InfoBox(dialog).find("V1"), std::string::npos);
                dialog.SendMessage(WM_TIMER, CZU4Dlg::kRescanTimer);
                EXPECT_EQ(Names(dialog), std::vector<std::string>{"GOOD.zu7"});
            });
            // Deleting needs rights on the folder, not on the file, so this works without read
            // permission too. The next round could not open a leftover file of that kind for
            // writing.
            std::filesystem::remove(dir.File("NEW.zu7"));
        }
    }
    EXPECT_TRUE(messageBoxes.Records().empty());
}

TEST_F(MainDialogTest, ARememberedFileThatIsGoneLeavesTheNewestSelected) {
    Container("A.zu7", "V1", 10);
    Container("B.zu7", "V2", 5);
    for (const std::string& saved :
         {std::string("GONE.zu7"), dir.Path() + "/A.ZU7"}) { // as a silent run stores it
        // Neither value equals a name in the list: the first file does not exist, the second is a
        // full path with an upper-case extension, while the list holds the bare "A.zu7". B.zu7 is
        // the newer, so it shows the fallback.
        WriteIni("CURRENT_FILE_ZU7", saved);
        Run([&](CZU4Dlg& dialog) { EXPECT_EQ(Selected(dialog), "B.zu7") << saved; });
    }
}

TEST_F(MainDialogTest, ADamagedContainerIsReportedOnceWhileItStaysChosen) {
    // The text ends after its second line, and as the newest file it is selected while the dialog
    // opens.
    std::ofstream(dir.File("BAD.zu7")) << "KPR-480\nV1\n";
    SetAge(dir.File("BAD.zu7"), 0);
    Container("GOOD.zu7", "V1", 10);
    // The answer has to be ready before Run, as the message comes up during opening.
    messageBoxes.Answer(IDOK);
    Run([&](CZU4Dlg& dialog) {
        EXPECT_EQ(Selected(dialog), "BAD.zu7");
        EXPECT_EQ(InfoBox(dialog), "");
        EXPECT_EQ(messageBoxes.Records().size(), 1u); // opening, focus and selection look at it alike
        // Going to the good file and back makes the next choice of BAD.zu7 a new one, which needs
        // an answer of its own.
        UserInput::ChooseListItem(&List(dialog), 1);
        EXPECT_NE(InfoBox(dialog), "");
        messageBoxes.Answer(IDOK);
        UserInput::ChooseListItem(&List(dialog), 0); // chosen anew: told again
        EXPECT_EQ(messageBoxes.Records().size(), 2u);
    });
    EXPECT_EQ(messageBoxes.Last().text, "The file cannot be opened.");
    EXPECT_EQ(messageBoxes.Last().caption, "Error");
}

TEST_F(MainDialogTest, BrowseShowsTheChosenFolder) {
    Container("HERE.zu7", "V1");
    const std::string other = dir.File("other");
    std::filesystem::create_directory(other);
    // Only this file may be listed after the choice: the new folder replaces the old one's rows
    // and does not add to them.
    Container("THERE.zu7", "V9", 0, other);
    fileDialogs.Answer(other);
    Run([&](CZU4Dlg& dialog) {
        UserInput::Click(dialog.GetDlgItem(kBrowse));
        EXPECT_EQ(Names(dialog), (std::vector<std::string>{"THERE.zu7"}));
        EXPECT_EQ(dialog.GetPageFolder(kFirmwarePage), other);
    });
    ASSERT_EQ(fileDialogs.Records().size(), 1u);
    EXPECT_TRUE(fileDialogs.Records()[0].folder);
    EXPECT_EQ(fileDialogs.Records()[0].title, "Please select the ZU7 file folder.");
    EXPECT_EQ(fileDialogs.Records()[0].initialDir, dir.Path());
}

TEST_F(MainDialogTest, PortsWithTheirCablesAndTheBaudRates) {
    // Adapter 0 shows as COM101 and adapter 1 as COM102, so the saved port 101 is the first of
    // them.
    sys.AddUsbAdapter(0, "Maker", "PCL-5/SPECIAL Cable");
    WriteIni("COM_PORT", "101");
    WriteIni("BAUDRATE", "9600");
    Run([&](CZU4Dlg& dialog) {
        EXPECT_EQ(Combo(dialog, CZU4Dlg::kComPortCombo), "COM101 (PCL-5/S)");
        EXPECT_EQ(Combo(dialog, CZU4Dlg::kBaudRateCombo), "115200 bps"); // 9600 is not offered
        EXPECT_EQ(dialog.m_baudRate, 115200);
        // The list is read again each time it drops down.
        sys.AddUsbAdapter(1, "Maker", "PCL-7 Cable");
        // The second cable came while the dialog was open; dropping the list down is what brings
        // it in.
        auto& ports = *static_cast<CComboBox*>(dialog.GetDlgItem(CZU4Dlg::kComPortCombo));
        ports.ShowDropDown();
        UserInput::ProcessEvents();
        ports.ShowDropDown(FALSE);
        ASSERT_EQ(ports.GetCount(), 2);
        EXPECT_EQ(ports.GetLBText(1), "COM102 (PCL-7)");
        UserInput::ChooseComboItem(&ports, 1);
        // The choice stays through the next drop-down; a write takes it.
        ports.ShowDropDown();
        UserInput::ProcessEvents();
        ports.ShowDropDown(FALSE);
        EXPECT_EQ(Combo(dialog, CZU4Dlg::kComPortCombo), "COM102 (PCL-7)");
        // Choosing a port changes only the box: the dialog keeps 101 until ReadConnectionSettings
        // takes the new one.
        EXPECT_EQ(dialog.m_comPort, 101);
        UserInput::ChooseComboItem(dialog.GetDlgItem(CZU4Dlg::kBaudRateCombo), 2);
        // Unlike the port, the rate has been taken once the focus is on the list, with no call of
        // ReadConnectionSettings.
        UserInput::Focus(dialog.GetDlgItem(kList));
        EXPECT_EQ(dialog.m_baudRate, 460800);
    });
}

TEST_F(MainDialogTest, TheConnectionSettingsOfAWrite) {
    sys.AddUsbAdapter(0, "Maker", "PCL-5/SPECIAL Cable");
    sys.AddUsbAdapter(1, "Maker", "Serial Cable");
    WriteIni("COM_PORT", "101");
    Run([&](CZU4Dlg& dialog) {
        // The writer works in half duplex: every frame comes back as the echo.
        ASSERT_TRUE(dialog.ReadConnectionSettings());
        EXPECT_EQ(dialog.m_connectType, 3);
        EXPECT_EQ(dialog.m_echoCheck, 1);
        EXPECT_EQ(g_WriterEchoCheck, 1);
        EXPECT_EQ(g_WriterStopBits, ONESTOPBIT);
        // SetCurSel sends no selection message, so the changed results show that
        // ReadConnectionSettings looks at the box itself. Entry 0 turns the echo check off and the
        // type from 3 to 2.
        auto& duplex = *static_cast<CComboBox*>(dialog.GetDlgItem(CZU4Dlg::kDuplexCombo));
        duplex.SetCurSel(0);
        ASSERT_TRUE(dialog.ReadConnectionSettings());
        EXPECT_EQ(dialog.m_connectType, 2);
        EXPECT_EQ(g_WriterEchoCheck, 0);
        UserInput::ChooseComboItem(dialog.GetDlgItem(CZU4Dlg::kComPortCombo), 1);
        ASSERT_TRUE(dialog.ReadConnectionSettings());
        EXPECT_EQ(dialog.m_comPort, 102);
        EXPECT_EQ(dialog.m_connectType, 0); // a plain serial cable
        // With no baud rate selected there is nothing to connect with, and the reading must report
        // failure.
        static_cast<CComboBox*>(dialog.GetDlgItem(CZU4Dlg::kBaudRateCombo))->SetCurSel(-1);
        EXPECT_FALSE(dialog.ReadConnectionSettings());
    });
    // These globals outlive the dialog. Neither value is one this test expects, so a later check
    // cannot pass on what was left here.
    g_WriterEchoCheck = -1;
    g_WriterStopBits = TWOSTOPBITS;
}

TEST_F(MainDialogTest, WithoutPortsNotFoundAndTheSavedPortStays) {
    // No adapter is added, so the box has no port to show; the saved number must survive that.
    WriteIni("COM_PORT", "7");
    Run([&](CZU4Dlg& dialog) {
        EXPECT_EQ(Combo(dialog, CZU4Dlg::kComPortCombo), "Not Found");
        EXPECT_EQ(dialog.m_comPort, 7);
    });
}

TEST_F(MainDialogTest, EnterAndEscapeDoNotCloseAndCloseAsksWhileAWriteRuns) {
    Container("A.zu7", "V1");
    Run([&](CZU4Dlg& dialog) {
        UserInput::Focus(dialog.GetDlgItem(kList));
        // In an ordinary dialog these keys stand for OK and Cancel and would end it.
        UserInput::Key(Qt::Key_Return);
        UserInput::Key(Qt::Key_Escape);
        EXPECT_FALSE(dialog.HasEnded());
        // Only the state is set, no write really runs; it is enough to make closing ask first.
        dialog.SetWriteRunning(true);
        messageBoxes.Answer(IDCANCEL);
        UserInput::Click(dialog.GetDlgItem(CZU4Dlg::kCloseButton));
        EXPECT_EQ(g_WriterCancelFlag, 0); // the write goes on
        messageBoxes.Answer(IDOK);
        // Closing the window must lead to the same question as the Close button.
        dialog.SendMessage(WM_CLOSE);
        EXPECT_EQ(g_WriterCancelFlag, 1); // the write stops; its end ends the program
        EXPECT_FALSE(dialog.HasEnded());
        EXPECT_EQ(messageBoxes.Last().text, "Are you sure you want to finish this program? ");
        // Run still clicks Close after this check. With the write marked as running that click
        // would ask again instead of ending the dialog. The cancel flag is global and is cleared
        // for the tests that follow.
        dialog.SetWriteRunning(false);
        g_WriterCancelFlag = 0;
    });
}

} // namespace
