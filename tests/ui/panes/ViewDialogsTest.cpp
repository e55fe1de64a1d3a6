// The View menu's dialogs: "Visible" (one check box per column item, its
// labels, OK only from the OK button) and "Setup Type" (Basic or Expert in
// the profile, Signaling No. of the Signaling Type 4 channels).
#include "LanguageFixture.h"

#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioDataImage.h"
#include "platform/win/testing/Screenshot.h"
#include "platform/win/testing/UserInput.h"
#include "ui/panes/CItemVisible.h"
#include "ui/panes/CViewSetup.h"
#include "ui/panes/HPainBaseDlg.h"

#include <QImage>

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

namespace {

class ViewDialogsTest : public LanguageFixture {
protected:
    ViewDialogsTest() : LanguageFixture(ProgramScript()) {}

    // Some items of the channel grid's column menu, as the main view reads them.
    static std::vector<VisibleItem> ChannelGridItems() {
        // The two numbers after the text are the checked and the enabled flag. "Direct &Mode" is
        // checked but disabled and "TX &Power" unchecked but enabled, so a mix-up of the two flags
        // would fail the test.
        return {{"&P2", 1, 1, 33403},
                {"&CH Information", 1, 1, 33436},
                {"Direct &Mode", 1, 0, 33441},
                {"TX &Power", 0, 1, 33421},
                {"RX &Group List", 1, 1, 33410}};
    }
    // The boxes have consecutive ids, so item 3 belongs to kFirstCheckBox + 3.
    static int Box(std::size_t item) { return CItemVisible::kFirstCheckBox + static_cast<int>(item); }
    static bool Checked(CDialog& d, int id) { return d.IsDlgButtonChecked(id) == BST_CHECKED; }
    static bool Shown(CDialog& d, int id) { return d.GetDlgItem(id)->IsWindowVisible() != FALSE; }
    // Enter in the control: the dialog manager hands it to OnOK.
    static void PressEnterIn(CDialog& d, int id) {
        // The focus has to be in the control first, since the key goes to the window that has it.
        d.GotoDlgCtrl(d.GetDlgItem(id));
        UserInput::Key(Qt::Key_Return);
        UserInput::ProcessEvents();
    }
};

TEST_F(ViewDialogsTest, VisibleShowsOneBoxPerItemAndOnlyTheOkButtonStoresTheChecks) {
    std::vector<VisibleItem> items = ChannelGridItems();
    const std::string shot = ::testing::TempDir() + "visible_dialog.png";
    // The steps are handed over before DoModal, which returns only when the dialog has ended; they
    // run while it is open. The same order holds for every dialog in these tests.
    modal.Expect(CItemVisible::IDD, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Visible");
        // Three labels differ from the item's menu text, as "TX Power" does from "TX &Power";
        // "&P2" and "Direct &Mode" are the same in both.
        const std::vector<std::string> texts = {"&P2", "CH Infomation", "Direct &Mode", "TX Power",
                                                "RX Group List"};
        for (std::size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(items[i].key);
            EXPECT_EQ(d.GetDlgItemText(Box(i)), texts[i]);
            EXPECT_TRUE(Shown(d, Box(i)));
            EXPECT_EQ(Checked(d, Box(i)), items[i].checked != 0);
            EXPECT_EQ(d.GetDlgItem(Box(i))->IsWindowEnabled() != FALSE, items[i].enabled != 0);
        }
        // The first box after the items and the very last one stand for all the unused boxes,
        // which are hidden.
        for (int id : {Box(items.size()), CItemVisible::kFirstCheckBox + CItemVisible::kCheckBoxes - 1})
            EXPECT_FALSE(Shown(d, id)) << id;
        ASSERT_TRUE(Screenshot::Save(&d, shot));

        UserInput::Click(d.GetDlgItem(Box(0))); // P2 off
        UserInput::Click(d.GetDlgItem(Box(3))); // TX Power on
        PressEnterIn(d, Box(3));
        EXPECT_FALSE(d.HasEnded()) << "Enter in a check box closed the dialog";
        // P2 is already off on the screen, but its item still holds 1: the checks are copied back
        // only when OK is clicked.
        EXPECT_EQ(items[0].checked, 1) << "Enter in a check box stored the checks";
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    CItemVisible dialog(items, kPaneKindChannelGrid);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // P2 went from 1 to 0 and TX Power from 0 to 1. The others keep their values, including the
    // disabled Direct Mode.
    const std::vector<BYTE> checked = {0, 1, 1, 1, 1};
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i].checked, checked[i]) << items[i].key;
    // Reading the picture back shows that the file holds a real image and not just that Save
    // returned true.
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
}

TEST_F(ViewDialogsTest, VisibleCancelStoresNothing) {
    std::vector<VisibleItem> items = ChannelGridItems();
    modal.Expect(CItemVisible::IDD, [&](CDialog& d) {
        UserInput::Click(d.GetDlgItem(Box(0)));
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
    CItemVisible dialog(items, kPaneKindChannelGrid);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The box was cleared before Cancel, so a 0 here would mean that the click went straight into
    // the items.
    EXPECT_EQ(items[0].checked, 1);
}

TEST_F(ViewDialogsTest, VisibleLabelsSpeakTheDisplayLanguageAndTheLtrGridsKeepTheirMenuTexts) {
    const std::string language = dir.File("language.xml");
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before it is loaded.
    std::ofstream(language) << R"(<?xml version="1.0" encoding="UTF-8"?>
<Language xml:lang="de">
  <Tables>
    <RID_6343901><base>TX Power</base><string>Sendeleistung</string></RID_6343901>
  </Tables>
</Language>
)";
    ASSERT_TRUE(LoadDisplayLanguage(language));
    struct Case {
        int paneKind;
        std::string txPower;
        std::string chInformation;
    };
    // Only TX Power has a translation, and only the channel grid shows it; its other label stays
    // as in the dialog. The two LTR grids show the items' own texts, ampersands included.
    const Case cases[] = {
        {kPaneKindChannelGrid, "Sendeleistung", "CH Infomation"},
        {kPaneKindLtrRfChannelGrid, "TX &Power", "&CH Information"},
        {kPaneKindLtrGroupChannelGrid, "TX &Power", "&CH Information"},
    };
    for (const Case& c : cases) {
        // Every case gets new items and its own set of steps, as each runs one dialog.
        std::vector<VisibleItem> items = ChannelGridItems();
        modal.Expect(CItemVisible::IDD, [&](CDialog& d) {
            EXPECT_EQ(d.GetDlgItemText(Box(3)), c.txPower) << c.paneKind;
            EXPECT_EQ(d.GetDlgItemText(Box(1)), c.chInformation) << c.paneKind;
            UserInput::Click(d.GetDlgItem(IDCANCEL));
        });
        CItemVisible dialog(items, c.paneKind);
        dialog.DoModal();
    }
}

class SetupTypeTest : public ViewDialogsTest {
protected:
    void SetUp() override {
        ViewDialogsTest::SetUp();
        // With all bytes at 0xFF, a field the test did not write does not read as 0. A Signaling
        // No. of 0 found later must therefore have been stored.
        std::memset(image->bytes, 0xFF, sizeof image->bytes);
        image->tagBuffer = nullptr;
    }
    void SetSignaling(int channel, std::uint32_t type, std::uint32_t number) {
        const auto row = static_cast<std::uint32_t>(channel);
        WriteStoredField(kField_ChannelSignalingType, image->bytes, type, row);
        WriteStoredField(kField_ChannelSystemNo, image->bytes, number, row);
    }
    std::uint32_t SignalingNo(int channel) const {
        return ReadStoredField(kField_ChannelSystemNo, image->bytes, static_cast<std::uint32_t>(channel));
    }
    // The "-" stands for a missing key, so it cannot be taken for a stored "0".
    static std::string Stored(const char* key) { return GetProfileString("SetupType", key, "-"); }

    std::unique_ptr<RadioDataImage> image = std::make_unique<RadioDataImage>();
};

TEST_F(SetupTypeTest, OffersFiveToneAndKeyFunctionAndStoresAllFourOnlyFromTheOkButton) {
    WriteProfileString("SetupType", "FiveTone", "5"); // neither Basic nor Expert: reads Basic
    WriteProfileInt("SetupType", "KeyFunc", 0);
    WriteProfileInt("SetupType", "SDL1200", 1); // never offered: always Basic
    WriteProfileInt("SetupType", "Scan", 1);
    const std::string shot = ::testing::TempDir() + "setup_type_dialog.png";
    modal.Expect(CViewSetup::IDD, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Setup Type");
        // The checked buttons follow the four values above: 1070 for Five Tone, 1076 for KeyFunc
        // 0, 1072 for SDL1200 in spite of its stored 1, and 1075 for Scan 1. The last two are
        // checked although they are hidden.
        for (int id : {1070, 1076, 1072, 1075})
            EXPECT_TRUE(Checked(d, id)) << id;
        for (int id : {2001, 2004, 1070, 1071, 1076, 1077})
            EXPECT_TRUE(Shown(d, id)) << id;
        for (int id : {2002, 2003, 1072, 1073, 1074, 1075})
            EXPECT_FALSE(Shown(d, id)) << id;
        ASSERT_TRUE(Screenshot::Save(&d, shot));

        UserInput::Click(d.GetDlgItem(1077)); // Key Function: Expert
        EXPECT_TRUE(Checked(d, 1077));
        // Each setting has its own pair of buttons, so a choice in one pair must not clear the
        // other.
        EXPECT_TRUE(Checked(d, 1070)) << "another pair's choice moved";
        PressEnterIn(d, 1077);
        EXPECT_FALSE(d.HasEnded()) << "Enter on a radio button closed the dialog";
        // The new choice is on the screen only; the profile still has the old value until OK.
        EXPECT_EQ(Stored("KeyFunc"), "0");
        UserInput::Click(d.GetDlgItem(IDOK));
    });
    CViewSetup dialog(image.get());
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // OK writes back all four settings, hidden ones too: the "5" becomes "0", KeyFunc has the
    // clicked 1, SDL1200 goes from 1 to 0 and Scan keeps its 1.
    EXPECT_EQ(Stored("FiveTone"), "0");
    EXPECT_EQ(Stored("KeyFunc"), "1");
    EXPECT_EQ(Stored("SDL1200"), "0");
    EXPECT_EQ(Stored("Scan"), "1");
    EXPECT_FALSE(QImage(QString::fromStdString(shot)).isNull());
}

TEST_F(SetupTypeTest, OkTakesTheSignalingType4ChannelsToNumber0AndCancelChangesNothing) {
    WriteStoredField(kField_RadioInfoMaxCh, image->bytes, 2000); // above 1024: 512 channels
    // Channels 3 and 8 have type 4 and should change. Channel 4 has another type, and channel 600
    // has the right type but lies outside the range, so both must stay.
    SetSignaling(3, 4, 2);
    SetSignaling(8, 4, 5);
    SetSignaling(4, 2, 3);
    SetSignaling(600, 4, 5); // past the 512 channels
    WriteProfileInt("SetupType", "FiveTone", 1);
    // A copy of the whole image, so that a change in any field shows after Cancel.
    const std::vector<std::uint8_t> before(image->bytes, image->bytes + sizeof image->bytes);

    modal.Expect(CViewSetup::IDD, [&](CDialog& d) {
        // Picks Basic while the profile holds 1 for Expert. Had Cancel stored anything, the value
        // would now be 0.
        UserInput::Click(d.GetDlgItem(1070));
        UserInput::Click(d.GetDlgItem(IDCANCEL));
    });
    CViewSetup cancelled(image.get());
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(Stored("FiveTone"), "1");
    EXPECT_TRUE(std::equal(before.begin(), before.end(), image->bytes));

    // No button but OK is clicked: the numbers are reset even when no setting has changed.
    modal.Expect(CViewSetup::IDD, [&](CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); });
    CViewSetup dialog(image.get());
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(SignalingNo(3), 0u);
    EXPECT_EQ(SignalingNo(8), 0u);
    EXPECT_EQ(SignalingNo(4), 3u);
    EXPECT_EQ(SignalingNo(600), 5u);
    // OK stores the value that the dialog had loaded, so an untouched setting stays Expert.
    EXPECT_EQ(Stored("FiveTone"), "1");
}

} // namespace
