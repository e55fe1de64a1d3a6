// Digital > DMR Common as a whole: OK from any tab stores the privacy type,
// page 1, the Over Write choice and pages 2 and 3; an All Call contact on a
// call key holds OK back; Enter in a field does not close; the privacy type
// without a row stays; the print's four blocks; the display language;
// screenshots of the tabs and the contact chooser.
#include "DmrCommonFixture.h"

#include "data/fields/signalling/DigitalFields.h"
#include "data/radio/OverwriteFlags.h"
#include "platform/win/testing/Screenshot.h"
#include "ui/print/PrintHost.h"
#include "ui/related/CRelatedDlg.h"
#include "ui/related/CRelatedItem.h"

#include <QImage>

#include <algorithm>

namespace {

using Page1 = CDmrCommonPage1Dlg;

// Compared as a whole, so the line break and the quotation marks are part of what the test
// requires.
constexpr const char* kAllCallMessage =
    "You must select Contact List No. set something except \"All Call\"\nin Call Key Setting";

// Starts from an image without call key contacts, so that a test meets the All Call check only
// when it sets a key itself. Its helpers switch tabs and collect the printout.
class DmrCommonDlgTest : public DmrCommonFixture {
protected:
    void SetUp() override {
        DmrCommonFixture::SetUp();
        // The Over Write choice is a global, not part of the image, so it would carry over from
        // one test to the next. It is reset here and again in TearDown.
        g_RadioIdOverwrite = 0;
        for (int k = 1; k <= 5; ++k)
            SetCallKey(k, 0xFFFF);
        // Each privacy key already names its own tag, as the Privacy page writes it.
        for (int n = 0; n < 16; ++n) {
            // The tag number is stored low byte first in bytes 6 and 7 of the 8-byte key record:
            // key 0 names tag 1969 (0x07B1), written as B1 07, and key 15 names tag 1984.
            Byte(242624 + 8 * static_cast<std::size_t>(n) + 6) = static_cast<std::uint8_t>((1969 + n) & 0xFF);
            Byte(242624 + 8 * static_cast<std::size_t>(n) + 7) = static_cast<std::uint8_t>((1969 + n) >> 8);
        }
    }
    void TearDown() override {
        g_RadioIdOverwrite = 0;
        DmrCommonFixture::TearDown();
    }
    // Tabs count from 0: Common, Decode, Privacy. The tab is switched through user input, so the
    // dialog reacts as it does to a user.
    static void ChooseTab(CDmrCommonDlg& d, int tab) {
        UserInput::ChooseTab(d.GetDlgItem(SettingsTabContainer::kTabControl), tab);
    }
    // The dialog keeps its place between GetHtml calls, so one object must serve all five, with
    // the last argument true on the first call. Four calls report that more follows; the fifth
    // reports the end.
    std::vector<std::string> PrintBlocks() {
        auto* dialog = new CDmrCommonDlg(Image());
        std::vector<std::string> blocks;
        for (int call = 0; call < 5; ++call) {
            bool more = true;
            std::string block;
            dialog->GetHtml(block, Image(), &more, call == 0);
            blocks.push_back(block);
            EXPECT_EQ(more, call < 4) << call;
        }
        // The window is destroyed while its object is still whole, and the object is deleted
        // afterwards.
        dialog->DestroyWindow();
        delete dialog;
        return blocks;
    }
};

TEST_F(DmrCommonDlgTest, OkOnThePrivacyTabStoresEveryPageAndTheOverWriteChoice) {
    // These starting values differ from the ones chosen below, so a page that is not stored on OK
    // shows up in its own check.
    SetDmrCommonPrivacyType(Image(), 0);
    SetDmrCommonTxPreambleDuration(Image(), 0);
    SetDmrCommonRemoteMonitorDuration(Image(), 1);
    SetDmrCommonBasicPrivacyKey(Image(), 1);
    Open([&](CDmrCommonDlg& d) {
        Choose(&d, CDmrCommonDlg::kPrivacyType, "Basic Privacy");
        Choose(d.Page1(), 2101, "120 msec");
        UserInput::Click(d.Page1()->GetDlgItem(Page1::kOverWrite));
        // Leaving a tab hides its page with the edits still unsaved. OK on the third tab has to
        // collect them from the hidden pages as well.
        ChooseTab(d, 1);
        Choose(d.Page2(), CDmrCommonPage2Dlg::kRemoteMonitorDuration, "30 sec");
        ChooseTab(d, 2);
        EXPECT_TRUE(d.Page3()->IsWindowVisible());
        Choose(d.Page3(), CDmrCommonPage3Dlg::kBasicPrivacyKey, "9");
        Ok(d);
    });
    // What is stored is a number, not the label: "120 msec" is 2, "30 sec" is 3 and key "9" is 9.
    EXPECT_EQ(GetDmrCommonPrivacyType(Image()), 1U);
    EXPECT_EQ(GetDmrCommonTxPreambleDuration(Image()), 2U);
    EXPECT_EQ(g_RadioIdOverwrite, 1);
    EXPECT_EQ(GetDmrCommonRemoteMonitorDuration(Image()), 3U);
    EXPECT_EQ(GetDmrCommonBasicPrivacyKey(Image()), 9U);
}

TEST_F(DmrCommonDlgTest, APrivacyTypeWithoutARowOpensUnselectedAndStays) {
    // The list has no row for 2, so nothing is selected. OK must then leave the stored value alone
    // and not write a number made from the missing selection.
    SetDmrCommonPrivacyType(Image(), 2);
    Open([&](CDmrCommonDlg& d) {
        EXPECT_EQ(Text(&d, CDmrCommonDlg::kPrivacyType), "");
        Ok(d);
    });
    EXPECT_EQ(GetDmrCommonPrivacyType(Image()), 2U);
}

TEST_F(DmrCommonDlgTest, AnAllCallContactOnACallKeyHoldsOkBack) {
    SetContact(0, kAllCall, 16777215, "ALL");
    SetContact(1, kGroup, 7, "TEAM");
    // Call key 1 points at contact index 0, the All Call contact set above.
    SetCallKey(1, 0, 0);
    SetDmrCommonTxPreambleDuration(Image(), 0);
    // The copy covers the whole image and is taken after the setup, so the comparison at the end
    // finds a write by the refused OK as well as one by Cancel.
    const std::vector<std::uint8_t> before(Image()->bytes, Image()->bytes + RadioDataImage::kSize);
    Open([&](CDmrCommonDlg& d) {
        // An unsaved edit gives the refused OK something it could wrongly store or lose.
        Choose(d.Page1(), 2101, "60 msec");
        // The answer has to be waiting before OK is clicked, because the message box opens during
        // the click.
        messageBoxes.Answer(IDOK);
        Ok(d);
        ASSERT_EQ(messageBoxes.Records().size(), 1U);
        EXPECT_EQ(messageBoxes.Records().back().text, kAllCallMessage);
        EXPECT_TRUE(d.IsWindowVisible()) << "the dialog stays open";
        EXPECT_EQ(Text(d.Page1(), 2101), "60 msec") << "with the edits in place";
        Cancel(d);
    });
    EXPECT_TRUE(std::equal(before.begin(), before.end(), Image()->bytes)) << "Cancel stores nothing";

    // A hidden call key counts too; with another contact OK goes through.
    SetCallKey(1, 0xFFFF);
    SetCallKey(5, 0, 0);
    Open([&](CDmrCommonDlg& d) {
        messageBoxes.Answer(IDOK);
        Ok(d);
        // The count includes the message of the first run: 1 + 1 = 2.
        EXPECT_EQ(messageBoxes.Records().size(), 2U);
        // The key is changed in the image while the dialog is open. The next OK passes, so the
        // check reads the image at that moment and not a copy from the opening.
        SetCallKey(5, 1, 0);
        Ok(d);
    });
    EXPECT_EQ(messageBoxes.Records().size(), 2U);
}

TEST_F(DmrCommonDlgTest, EnterInTheRadioIdDoesNotClose) {
    g_RadioIdOverwrite = 1;
    SetDmrCommonRadioId(Image(), 5);
    const int result = Open([&](CDmrCommonDlg& d) {
        CWnd* radioId = d.Page1()->GetDlgItem(Page1::kRadioId);
        UserInput::Focus(radioId);
        // End puts the caret behind the 5, so the typed 6 makes 56 and not 65.
        UserInput::Key(Qt::Key_End);
        UserInput::TypeAtCaret("6");
        UserInput::Key(Qt::Key_Return);
        EXPECT_TRUE(d.IsWindowVisible());
        // Enter must not store the field either: the image keeps 5 until OK is clicked.
        EXPECT_EQ(GetDmrCommonRadioId(Image()), 5U);
        Ok(d);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(GetDmrCommonRadioId(Image()), 56U);
}

// The related items of one page show the other page's switches: as stored
// when the dialog opens, as they stand once the user moved between the tabs.
TEST_F(DmrCommonDlgTest, TheRelatedItemsShowTheOtherPagesSwitchesAsTheyStand) {
    // The two tones get opposite values, so rows that were swapped would be noticed. Stored 0
    // reads "Enable" and 1 reads "Disable".
    SetDmrCommonPrivateCallReceiveTone(Image(), 0);
    SetDmrCommonPrivateCallHangUpTone(Image(), 1);
    SetDmrCommonPrivateCall(Image(), 0);
    SetDmrCommonRemoteMonitorDuration(Image(), 3);
    Open([&](CDmrCommonDlg& d) {
        // An assertion, because the next line dereferences the window.
        ASSERT_NE(d.Related().Window(), nullptr);
        CVSFlexGrid& grid = d.Related().Window()->Pane().Grid();
        // The focus moved without a click, which would tick a check box.
        const auto focus = [](CWnd* control) {
            control->SetFocus();
            UserInput::ProcessEvents();
        };
        // Reads the value column from row 1 on, which skips the header in row 0.
        const auto values = [&grid](int rows) {
            std::vector<std::string> texts;
            for (int row = 1; row <= rows; ++row)
                texts.push_back(grid.GetTextMatrix(row, 1));
            return texts;
        };
        // Private Call on "Common": the decode page's two tones.
        focus(d.Page1()->GetDlgItem(Page1::kPrivateCall));
        EXPECT_EQ(values(2), (std::vector<std::string>{"Enable", "Disable"}));
        ChooseTab(d, 1);
        // The boxes are set directly to the reverse of their stored values, without the clicks
        // that would move the focus and change the related items shown.
        d.Page2()->CheckDlgButton(CDmrCommonPage2Dlg::kPrivateCallReceiveTone, BST_UNCHECKED);
        d.Page2()->CheckDlgButton(CDmrCommonPage2Dlg::kPrivateCallHangUpTone, BST_CHECKED);
        // On "Decode" the partner box and the Common page's Private Call.
        focus(d.Page2()->GetDlgItem(CDmrCommonPage2Dlg::kPrivateCallHangUpTone));
        EXPECT_EQ(values(2), (std::vector<std::string>{"Enable", "Disable"}));
        focus(d.Page2()->GetDlgItem(CDmrCommonPage2Dlg::kRemoteMonitorDecode));
        // The stored duration 3 is shown as its label.
        EXPECT_EQ(values(1), (std::vector<std::string>{"30 sec"}));
        ChooseTab(d, 0);
        focus(d.Page1()->GetDlgItem(Page1::kPrivateCall));
        // The reverse of the first reading: the rows now follow the boxes changed on the other
        // tab.
        EXPECT_EQ(values(2), (std::vector<std::string>{"Disable", "Enable"}));
        Cancel(d);
    });
}

TEST_F(DmrCommonDlgTest, ThePrintGivesFourBlocksThenAnEmptyOne) {
    // Type 1 is the one labelled "Basic Privacy", which the first block must contain.
    SetDmrCommonPrivacyType(Image(), 1);
    SetContact(0, kPrivate, 7, "ALPHA");
    SetCallKey(1, 0, 1);
    const std::vector<std::string> blocks = PrintBlocks();
    EXPECT_NE(blocks[0].find("[Digital Common]"), std::string::npos) << blocks[0];
    EXPECT_NE(blocks[0].find("Basic Privacy"), std::string::npos) << blocks[0];
    EXPECT_NE(blocks[1].find("[Digital Common - 1(Common)]"), std::string::npos) << blocks[1];
    EXPECT_NE(blocks[1].find("Call Key Setting"), std::string::npos) << blocks[1];
    EXPECT_NE(blocks[1].find("Call Alert"), std::string::npos) << blocks[1];
    // Absent texts matter as much as present ones: these labels must stay out of the printout.
    EXPECT_EQ(blocks[1].find("TMS UDP"), std::string::npos);
    EXPECT_EQ(blocks[1].find("Over Write"), std::string::npos);
    // The search for "Call Alert" above would also be met by "Call Alert Menu", so the longer
    // label is ruled out here.
    EXPECT_EQ(blocks[1].find("Call Alert Menu"), std::string::npos);
    EXPECT_NE(blocks[2].find("[Digital Common - 2(Decode)]"), std::string::npos) << blocks[2];
    EXPECT_EQ(blocks[2].find("Text Message Receive Tone"), std::string::npos);
    EXPECT_NE(blocks[3].find("[Digital Common - 3(Privacy)]"), std::string::npos) << blocks[3];
    EXPECT_NE(blocks[3].find("Basic Privacy Key"), std::string::npos) << blocks[3];
    EXPECT_EQ(blocks[3].find("Current Used Key"), std::string::npos);
    // The empty text goes with the fifth call's report that nothing more follows.
    EXPECT_EQ(blocks[4], "");
}

TEST_F(DmrCommonDlgTest, TheDisplayLanguageNamesTheDialogAndItsTabs) {
    // Loaded before a dialog is constructed, so both the open dialog and the one made for printing
    // take up the translation.
    ASSERT_TRUE(LoadDisplayLanguage(HS_DIGITAL_TEST_DIR "/language.xml"));
    Open([&](CDmrCommonDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "Digital Allgemein");
        EXPECT_EQ(d.Tabs().GetItemText(1), "Dekodierung");
        Cancel(d);
    });
    const std::vector<std::string> blocks = PrintBlocks();
    EXPECT_NE(blocks[0].find("[Digital Allgemein]"), std::string::npos) << blocks[0];
    // The heading joins the dialog's name, the page number counted from 1 and the tab's name, and
    // both names must be translated.
    EXPECT_NE(blocks[1].find("[Digital Allgemein - 1(Allgemein)]"), std::string::npos) << blocks[1];
    EXPECT_NE(blocks[3].find("[Digital Allgemein - 3(Vertraulich)]"), std::string::npos) << blocks[3];
}

TEST_F(DmrCommonDlgTest, ScreenshotsOfTheTabsAndTheContactChooser) {
    Byte(119213) = 6;
    SetContact(0, kPrivate, 7, "ALPHA");
    SetContact(1, kGroup, 8, "BRAVO");
    SetCallKey(1, 0, 0);
    SetDmrCommonDecodeLedMode(Image(), 1);
    SetDmrCommonDecodeLedColor(Image(), 2);
    Open([&](CDmrCommonDlg& d) {
        // The pictures share a prefix in the test's temporary folder and stay there after the run.
        const std::string prefix = ::testing::TempDir() + "hs730_dmr_common_";
        ASSERT_TRUE(Screenshot::Save(&d, prefix + "common.png"));
        // The chooser is modal, so the work has to close it before the test can go on. Cancel
        // leaves call key 1 as it was for the later pictures.
        OpenChooser(d.Page1(), 2304, [&](CDialog& popup) {
            ASSERT_TRUE(Screenshot::Save(&popup, prefix + "contact_chooser.png"));
            UserInput::Click(popup.GetDlgItem(IDCANCEL));
        });
        ChooseTab(d, 1);
        ASSERT_TRUE(Screenshot::Save(&d, prefix + "decode.png"));
        ChooseTab(d, 2);
        ASSERT_TRUE(Screenshot::Save(&d, prefix + "privacy.png"));
        // Reading the file back shows that a decodable picture was written, beyond the success
        // Save reports.
        EXPECT_FALSE(QImage(QString::fromStdString(prefix + "privacy.png")).isNull());
        Cancel(d);
    });
}

} // namespace
