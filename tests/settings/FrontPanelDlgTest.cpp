// Common > Front Panel: the user-LED edits, the rows each radio shows, the
// linked 1 Group Mode, the LED page, the option tables' keys, the print and
// screenshots of both tabs.
#include "SettingsFixture.h"

#include "data/fields/settings/CommonFields.h"
#include "data/radio/RadioVariant.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/win/controls/CComboBox.h"
#include "platform/win/testing/Screenshot.h"
#include "settings/frontpanel/CFrontPanelDlg.h"
#include "settings/frontpanel/CFrontPanelPage1Dlg.h"
#include "settings/frontpanel/CFrontPanelPage2Dlg.h"
#include "settings/frontpanel/FrontPanelOptionTables.h"
#include "ui/options/HardwareOptionTables.h"
#include "ui/print/PrintHost.h"

#include <QImage>

#include <string>
#include <vector>

#include "support/UserText.h"

namespace {

// The number is a control id on page 0, reached through Item(); 2110 and 2104 below are used the
// same way.
constexpr int kRotarySelectorMode = 2107;
constexpr int kChSelectorChMode = CFrontPanelPage1Dlg::kChSelectorChMode;
constexpr int kRotarySwAction = 2110;
constexpr int kIntMicGain = 2104;
// The three combos sit on page 0. They are shown for variant 3 alone, and there they are disabled.
constexpr int kPanelLeds[] = {2111, 2112, 2118};
// First of three consecutive image bytes, one for each combo in kPanelLeds.
constexpr std::size_t kPanelLedOffset = 120320;
// Each LED row takes two bytes: the colour at 2 * n and the pattern at 2 * n + 1. The pattern of
// row 3 is therefore byte 120295 and the colour of row 4 byte 120296.
constexpr std::size_t kLedOffset = 120288;

// Reads the whole list in row order rather than the selected text, so a test can compare exactly
// what is offered. The cast is unchecked: the window passed in has to be a combo box.
std::vector<std::string> Items(CWnd* combo) {
    std::vector<std::string> items;
    // CB_GETCOUNT reports an error as -1, which makes the loop below run zero times and gives an
    // empty list.
    const int count = static_cast<int>(combo->SendMessage(CB_GETCOUNT));
    for (int i = 0; i < count; ++i)
        items.push_back(static_cast<CComboBox*>(combo)->GetLBText(i));
    return items;
}

// Each test arranges bytes in Image(), opens the dialog on that same image, drives the controls
// from a callback that ends by clicking OK or Cancel, and then checks the image. What OK stored is
// thus read from the bytes and not from the controls.
class FrontPanelDlgTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // These three values give variant 0, where all three selector rows are shown.
        MakeRadio(1, 2, 0);
        SetCommonIntMicGain(Image(), 0);
        // The value counts tens of milliseconds: the print test finds this 30 as "300 msec".
        SetCommonKeyHoldingTime(Image(), 30);
        // Every LED row starts with colour 1 and pattern 1, so a test that stores another value in
        // one byte can tell it from its neighbours.
        for (int n = 0; n < CFrontPanelPage2Dlg::kLedRows; ++n) {
            SetFrontLedColor(Image(), n, 1);
            SetFrontLedPattern(Image(), n, 1);
        }
    }
    // Writes the three bytes GetRadioVariant works from. It has to run before Open, since the
    // dialog under test is built on the image as it stands then.
    void MakeRadio(int productType, int displayType, int keyType) {
        Image()->bytes[kVariantProductTypeOffset] = static_cast<std::uint8_t>(productType);
        Image()->bytes[kVariantDisplayTypeOffset] = static_cast<std::uint8_t>(displayType);
        Image()->bytes[kVariantKeypadOffset] = static_cast<std::uint8_t>(keyType);
    }
    // Builds a new dialog for each call, so a test can open several in a row on the same image.
    // The result is the button code, for example IDCANCEL.
    int Open(const std::function<void(CFrontPanelDlg&)>& work) {
        CFrontPanelDlg dialog(Image());
        return Run<CFrontPanelDlg>(dialog, work);
    }
    // The setting controls are children of a page, not of the dialog, so the lookup goes through
    // the page. OK and Cancel are looked up on the dialog itself.
    static CWnd* Item(CFrontPanelDlg& d, int page, int id) { return d.Page(page)->GetDlgItem(id); }
    static void Ok(CDialog& d) { UserInput::Click(d.GetDlgItem(IDOK)); }
};

// A typed time is cut down to a multiple of ten and kept within 10 to 2550 ms, then stored divided
// by ten: 57 becomes 50 and is stored as 5, while 9999 becomes 2550 and is stored as 255.
TEST_F(FrontPanelDlgTest, TheTimesComeToWholeTensOnLeavingTheEditAndAreStoredInTens) {
    const struct {
        int edit;
        const char* typed;
        const char* shown;
        std::uint32_t stored;
    } cases[] = {
        {CFrontPanelPage1Dlg::kUserLedOnTime, "57", "50", 5},
        {CFrontPanelPage1Dlg::kUserLedOffTime, "5", "10", 1}, // below the minimum of 10 ms
        {CFrontPanelPage1Dlg::kUserLedOnTime, "9999", "2550", 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The second case stores 1 in the off time. Without this reset the next pass would not
        // find the "0" it expects on opening.
        SetCommonUserLedOffTime(Image(), 0);
        Open([&](CFrontPanelDlg& d) {
            // A stored 0 is shown as it is: the minimum of 10 applies on leaving the edit, not on
            // loading.
            EXPECT_EQ(Item(d, 0, CFrontPanelPage1Dlg::kUserLedOffTime)->GetWindowText(), "0");
            CWnd* edit = Item(d, 0, c.edit);
            // The edit needs the focus first, because the rounding is tied to losing it.
            UserInput::Focus(edit);
            PutUserText(edit, c.typed);
            // Leaving for the other time edit.
            const int other = c.edit == CFrontPanelPage1Dlg::kUserLedOnTime
                                  ? CFrontPanelPage1Dlg::kUserLedOffTime
                                  : CFrontPanelPage1Dlg::kUserLedOnTime;
            // The text is read after the pending events have run, so the work done on leaving the
            // edit is finished by then.
            UserInput::Focus(Item(d, 0, other));
            UserInput::ProcessEvents();
            EXPECT_EQ(edit->GetWindowText(), c.shown);
            Ok(d);
        });
        // Just the edited field is compared, through the accessor that belongs to it.
        const std::uint32_t stored = c.edit == CFrontPanelPage1Dlg::kUserLedOnTime
                                         ? GetCommonUserLedOnTime(Image())
                                         : GetCommonUserLedOffTime(Image());
        EXPECT_EQ(stored, c.stored);
    }
}

// The three type bytes give the variant, and the variant decides the rows. Variant 4, from 0, 2,
// 0, is the mixed case: it shows the CH mode row without the other two.
TEST_F(FrontPanelDlgTest, TheSelectorRowsShowOnlyWhereTheDisplayCanShowThem) {
    const struct {
        int productType, displayType, keyType, variant;
        bool selectorMode, chMode, swAction;
    } cases[] = {
        {1, 0, 0, 0, false, false, false}, {1, 2, 0, 0, true, true, true},
        {1, 2, 1, 1, true, true, true},    {1, 2, 2, 2, true, true, true},
        {0, 3, 0, 3, false, false, false}, {0, 2, 0, 4, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        MakeRadio(c.productType, c.displayType, c.keyType);
        // Confirms the variant column before the dialog opens, so that a wrong arrangement stops
        // the test here instead of failing on visibility.
        ASSERT_EQ(GetRadioVariant(Image()), c.variant);
        Open([&](CFrontPanelDlg& d) {
            const auto shown = [&](int id) { return Item(d, 0, id)->IsWindowVisible() != FALSE; };
            // Each row has a second control beside its combo, here 2007, and counts as shown when
            // both are visible.
            EXPECT_EQ(shown(kRotarySelectorMode) && shown(2007), c.selectorMode);
            EXPECT_EQ(shown(kChSelectorChMode) && shown(2008), c.chMode);
            EXPECT_EQ(shown(kRotarySwAction) && shown(2019), c.swAction);
            for (int id : kPanelLeds)
                EXPECT_EQ(shown(id), c.variant == 3) << id;
            // Cancel keeps one case from storing into the image the next case uses.
            UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
        });
    }
}

// Code 5 reads "TA" in all three combos. The selection is then moved, and OK must still leave the
// three bytes at 5.
TEST_F(FrontPanelDlgTest, AMobileShowsThePanelLedsDisabledAndOkNeverChangesThem) {
    MakeRadio(0, 3, 0);
    for (std::size_t i = 0; i < 3; ++i)
        Image()->bytes[kPanelLedOffset + i] = 5;
    Open([&](CFrontPanelDlg& d) {
        for (int id : kPanelLeds) {
            EXPECT_TRUE(Item(d, 0, id)->IsWindowVisible()) << id;
            EXPECT_FALSE(Item(d, 0, id)->IsWindowEnabled()) << id;
            EXPECT_EQ(Item(d, 0, id)->GetWindowText(), "TA");
            // The message moves the selection although the combo is disabled, which a user could
            // not do. It makes the control differ from the stored byte before OK.
            Item(d, 0, id)->SendMessage(CB_SETCURSEL, 1);
        }
        Ok(d);
    });
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Image()->bytes[kPanelLedOffset + i], 5) << i;
}

// Switching 1 Group Mode on rebuilds the CH Selector list at once, within the open dialog, and
// disables the combo because a single entry is left.
TEST_F(FrontPanelDlgTest, OneGroupModeLeavesOnlyAllGroupInTheChSelectorMode) {
    Open([&](CFrontPanelDlg& d) {
        CWnd* chMode = Item(d, 0, kChSelectorChMode);
        EXPECT_EQ(Items(chMode), (std::vector<std::string>{"Group", "All Group"}));
        EXPECT_TRUE(chMode->IsWindowEnabled());
        CWnd* oneGroup = Item(d, 0, CFrontPanelPage1Dlg::kOneGroupMode);
        oneGroup->SendMessage(CB_SETCURSEL, 1);
        // CB_SETCURSEL sends no CBN_SELCHANGE to the parent, so the test sends the notification
        // itself, with the id in the low word and the code in the high word. Without it the page
        // would not learn of the change.
        d.Page(0)->SendMessage(WM_COMMAND, MAKEWPARAM(CFrontPanelPage1Dlg::kOneGroupMode, CBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(oneGroup->GetSafeHwnd()));
        EXPECT_EQ(Items(chMode), (std::vector<std::string>{"All Group"}));
        EXPECT_FALSE(chMode->IsWindowEnabled());
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
}

// Pattern 3 and colour 4 have no row in their lists, so both combos come up empty. OK must keep
// those bytes while it stores the colour that was really chosen.
TEST_F(FrontPanelDlgTest, TheLedPageStoresTheChosenColourAndKeepsBytesWithoutARow) {
    Image()->bytes[kLedOffset + 2 * 3 + 1] = 3; // Monitor's pattern
    Image()->bytes[kLedOffset + 2 * 4] = 4;     // Scan's colour
    Open([&](CFrontPanelDlg& d) {
        // With the second tab in front, the hidden pattern combo checked below is hidden in its
        // own right and not merely because its page is behind.
        UserInput::ChooseTab(&d.Tabs(), 1);
        EXPECT_EQ(Item(d, 1, CFrontPanelPage2Dlg::PatternCombo(3))->GetWindowText(), "");
        EXPECT_EQ(Item(d, 1, CFrontPanelPage2Dlg::ColorCombo(4))->GetWindowText(), "");
        EXPECT_FALSE(Item(d, 1, CFrontPanelPage2Dlg::PatternCombo(0))->IsWindowVisible());
        // Row 1 held colour 1 from SetUp, so the 2 found after OK can only come from this choice.
        UserInput::ChooseComboItem(Item(d, 1, CFrontPanelPage2Dlg::ColorCombo(1)), 2);
        Ok(d);
    });
    EXPECT_EQ(GetFrontLedColor(Image(), 1), 2U);
    EXPECT_EQ(Image()->bytes[kLedOffset + 2 * 3 + 1], 3);
    EXPECT_EQ(Image()->bytes[kLedOffset + 2 * 4], 4);
}

// The labels the pages set themselves speak the language too: INT MIC Gain
// under its own id, the privacy label as the common word.
TEST_F(FrontPanelDlgTest, ThePrivacyLabelReadsTheCommonWordOfTheLanguage) {
    // The language has to be loaded before the dialog is made, and every text expected below
    // depends on it, so a failed load ends the test.
    ASSERT_TRUE(LoadDisplayLanguage(HS_SETTINGS_TEST_DIR "/language.xml"));
    for (int productType : {1, 0}) {
        MakeRadio(productType, 3, 0);
        Open([&](CFrontPanelDlg& d) {
            // Both pages can be read without choosing a tab, as their controls exist once the
            // dialog is open.
            EXPECT_EQ(Item(d, 0, CFrontPanelPage1Dlg::kIntMicGainLabel)->GetWindowText(), "Mikrofon intern");
            CWnd* label = Item(d, 1, CFrontPanelPage2Dlg::kPrivacyLabel);
            EXPECT_EQ(label->GetWindowText(), "Vertraulich");
            EXPECT_TRUE(Item(d, 1, CFrontPanelPage2Dlg::kPrivacyColor)->IsWindowEnabled());
            UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
        });
    }
}

// 0xFFF6 is 65526, and 65526 - 65536 = -10, so the stored word has to be read as a signed 16-bit
// number to show "-10 dB".
TEST_F(FrontPanelDlgTest, IntMicGainShowsTheSixteenBitWordAndCancelStoresNothing) {
    SetCommonIntMicGain(Image(), 0xFFF6);
    // Taken after the gain is set, so the comparison at the end covers only what the dialog did.
    const RadioImageHolder before = holder;
    EXPECT_EQ(Open([&](CFrontPanelDlg& d) {
                  EXPECT_EQ(Item(d, 0, kIntMicGain)->GetWindowText(), "-10 dB");
                  EXPECT_EQ(Item(d, 0, CFrontPanelPage1Dlg::kIntMicGainLabel)->GetWindowText(),
                            "INT MIC Gain");
                  // Another gain is selected before Cancel, so there is a change that could have
                  // been stored.
                  UserInput::ChooseComboItem(Item(d, 0, kIntMicGain), 6);
                  UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
              }),
              IDCANCEL);
    // The whole image is compared, not just the gain, to catch a write to any other setting.
    EXPECT_EQ(0, std::memcmp(before.Image()->bytes, Image()->bytes, RadioDataImage::kSize));
}

// The keys are the stored values: a stored value without a row has no label.
TEST(FrontPanelAndHardwareTables, KeysAreTheStoredValues) {
    // A key without a row gives an empty label and row -1. Keys need not equal rows or labels: in
    // the VOX offset table 0xF8 is -8 as a signed byte and comes first, so 0 is row 8 and 8 is row
    // 16.
    const struct {
        OptionTable& table;
        // Negative gains are filed under their unsigned 16-bit form, such as 0xFFFD for -3 dB. The
        // plain int -10 therefore finds no row.
        int key;
        const char* label;
        int row;
    } cases[] = {
        {IntMicGainOptions(), 0xFFF6, "-10 dB", 0},
        {ExtMicGain2Options(), 0xFFFD, "-3 dB", 2},
        {ExtMicGain1Options(), static_cast<int>(-10), "", -1},
        {VoxOffsetOptions(), 0xF8, "-8 dB", 0},
        {VoxOffsetOptions(), 0, "0 dB", 8},
        {VoxOffsetOptions(), 8, "+8 dB", 16},
        {PanelLedAOptions(), 3, "", -1},
        {PanelLedCOptions(), 8, "", -1},
        {PanelLedBOptions(), 6, "Privacy/Encryption", 5},
        {MenuHangUpTimeOptions(), 60, "", -1},
        {MenuHangUpTimeOptions(), 70, "7 sec", 6},
        {RotarySwActionOptions(), 0, "", -1},
        {KeyHoldingTimeOptions(), 65, "650 msec", 3},
        {LocalOffsetOptions(), 1, "Upper", 0},
        {LocalOffsetOptions(), 2, "", -1},
        {DisplayTypeOptions(), 4, "", -1},
        {DisplayDigitOptions(), 0, "", -1},
        {VoxOffsetStepOptions(), 15, "16", 15},
        {RxPllRefOptions(), 7, "REF8", 7},
        {ChStepFlagSetOptions(), 4, "5/6.25 kHz", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Label and row are looked up separately by the same key, so both have to agree on whether
        // it exists.
        EXPECT_EQ(GetOptionLabelOrEmpty(c.table.data(), c.key), c.label);
        EXPECT_EQ(FindOptionRowByKey(c.table.data(), c.key), c.row);
    }
    EXPECT_EQ(DisableText(), "Disable");
}

// The pages are built without a modal loop: the window is created, the HTML taken from it, and the
// window destroyed again, once for each language.
TEST_F(FrontPanelDlgTest, ThePrintGivesBothPagesTitledInTheLanguage) {
    const struct {
        const char* language;
        const char* first;
        const char* second;
    } cases[] = {
        {"", "Front Panel - 1(Front Panel)", "Front Panel - 2(LED Setting)"},
        {HS_SETTINGS_TEST_DIR "/language.xml", "Bedienfeld - 1(Bedienfeld)", "Bedienfeld - 2(LED)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // The language is switched before the dialog is built, since the titles expected below are
        // in that language.
        LoadDisplayLanguage(c.language);
        auto* dialog = new CFrontPanelDlg(Image());
        CreateScreenWindow(dialog);
        // Successive BuildHtml calls on one dialog give successive pages, so the order of the
        // calls decides which string holds which page.
        std::string pages[2];
        for (std::string& page : pages)
            dialog->BuildHtml(page, Image());
        EXPECT_NE(pages[0].find(c.first), std::string::npos) << pages[0];
        // This is the key holding time of 30 from SetUp.
        EXPECT_NE(pages[0].find("300 msec"), std::string::npos);
        EXPECT_NE(pages[1].find(c.second), std::string::npos) << pages[1];
        // The word must not appear in the printed LED page.
        EXPECT_EQ(pages[1].find("Pattern"), std::string::npos);
        // No modal loop ends this dialog, so the test destroys the window first and then deletes
        // the object it made.
        dialog->DestroyWindow();
        delete dialog;
    }
}

// Saves one picture for each tab and radio, four in all, numbered from 1 in the file name.
TEST_F(FrontPanelDlgTest, ScreenshotsOfBothTabsForAPortableAndAMobile) {
    const struct {
        const char* name;
        int productType, displayType;
    } cases[] = {{"portable", 1, 2}, {"mobile", 0, 3}};
    for (const auto& c : cases) {
        MakeRadio(c.productType, c.displayType, 0);
        Open([&](CFrontPanelDlg& d) {
            for (int tab = 0; tab < 2; ++tab) {
                UserInput::ChooseTab(&d.Tabs(), tab);
                UserInput::ProcessEvents();
                const std::string file = ::testing::TempDir() + "hs730_front_panel_" + c.name + "_" +
                                         std::to_string(tab + 1) + ".png";
                ASSERT_TRUE(Screenshot::Save(&d, file));
                // Loading the file again shows that a readable image was written, beyond what Save
                // reports.
                EXPECT_FALSE(QImage(QString::fromStdString(file)).isNull());
            }
            UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
        });
    }
}

} // namespace
