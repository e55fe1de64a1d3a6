// Signaling > DTMF > DTMF Page: the page-code rows (code, type, action),
// the settings without a row, the hidden and disabled settings, the related
// items, the print, the display language and a screenshot.
#include "DtmfFixture.h"

#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "platform/win/testing/Screenshot.h"
#include "share/language/LanguageTable.h"
#include "signalling/CDtmfPageDlg.h"
#include "ui/print/PrintHost.h"

#include <QImage>

namespace {

using D = CDtmfPageDlg;

// Remembers the screen keys of the settings that got the focus.
class RecordingPageDlg : public CDtmfPageDlg {
public:
    using CDtmfPageDlg::CDtmfPageDlg;
    // Notes the key and then calls the base, so the dialog behaves as it does without the
    // recording.
    void ShowRelatedItems(int rid) override {
        rids.push_back(rid);
        CDtmfPageDlg::ShowRelatedItems(rid);
    }
    std::vector<int> rids;
};

// Gives the page tests a known block: settings from 192352, then ten 4-byte rows from 192360 to
// 192399. In a row's first byte bits 0-1 are the type (1 encode, 2 decode, 3 both) and bits 2-3
// the action (1 Alarm, 2 Stun, 3 Kill); three digit bytes follow, 0xFF where empty.
class DtmfPageDlgTest : public DtmfFixture {
protected:
    void SetUp() override {
        // Must come first, as it erases the block that the lines below fill.
        DtmfFixture::SetUp();
        Image()->bytes[192352] = 0x01 | 0x08; // Beep, repeat once
        Image()->bytes[192353] = 0xFF;
        Image()->bytes[192354] = 20;
        // Four different digits, 1 to 4 in 192355 to 192358, so that a mix-up between the digit
        // settings shows.
        for (int k = 0; k < 4; ++k)
            Image()->bytes[192355 + k] = static_cast<std::uint8_t>(k + 1);
        for (int n = 0; n < D::kCodeCount; ++n)
            Image()->bytes[192360 + 4 * n] = 0xF0; // bits 4-7 are not the dialog's
    }
    int Open(const std::function<void(D&)>& work) {
        D dialog(Image());
        return Run<D>(dialog, work);
    }
    std::vector<std::uint8_t> Entry(int n) { return Bytes(192360 + 4 * static_cast<std::size_t>(n), 4); }
    // Replaces the whole first byte, bits 4-7 included. A test that wants those bits set has to
    // pass them.
    void SetEntry(int n, std::vector<std::uint8_t> bytes) {
        std::copy(bytes.begin(), bytes.end(), Image()->bytes + 192360 + 4 * n);
    }
};

TEST_F(DtmfPageDlgTest, APageCodeRowFollowsItsCodeAndType) {
    Open([&](D& d) {
        EXPECT_FALSE(Enabled(d, D::kFirstType));
        EXPECT_EQ(Text(d, D::kFirstType), "");
        EXPECT_EQ(Text(d, D::kFirstAction), "Normal");
        // Typed without leaving the edit: the type has to appear with the first digit, not when
        // the focus moves on.
        UserInput::Type(d.GetDlgItem(D::kFirstCode), "1");
        EXPECT_EQ(Text(d, D::kFirstType), "Encode");
        EXPECT_TRUE(Enabled(d, D::kFirstType));
        EXPECT_FALSE(Enabled(d, D::kFirstAction));
        // Adds to the "1"; Type would replace it.
        UserInput::TypeAtCaret("2");
        for (const char* decode : {"Decode", "Enc & Dec"}) {
            Choose(d, D::kFirstType, decode);
            EXPECT_TRUE(Enabled(d, D::kFirstAction)) << decode;
        }
        // An action other than "Normal" is needed first, or the reset by "Encode" could not be
        // seen.
        Choose(d, D::kFirstAction, "Stun");
        Choose(d, D::kFirstType, "Encode");
        EXPECT_EQ(Text(d, D::kFirstAction), "Normal") << "encode resets the action";
        EXPECT_FALSE(Enabled(d, D::kFirstAction));
        Choose(d, D::kFirstType, "Decode");
        Choose(d, D::kFirstAction, "Kill");

        Enter(d, D::kFirstCode + 1, "987");
        Choose(d, D::kFirstType + 1, "Decode");
        Choose(d, D::kFirstAction + 1, "Alarm");
        // Emptying the code must take the type and action with it. Both were set just above, so
        // row 1 has something to lose.
        Enter(d, D::kFirstCode + 1, "");
        EXPECT_FALSE(Enabled(d, D::kFirstType + 1));
        EXPECT_EQ(Text(d, D::kFirstType + 1), "");
        EXPECT_EQ(Text(d, D::kFirstAction + 1), "Normal");
        Ok(d);
    });
    // Decode with Kill is 2 + 12 = 14, which with the untouched upper bits gives 0xFE.
    EXPECT_EQ(Entry(0), (std::vector<std::uint8_t>{0xF0 | 2 | 3 << 2, 1, 2, 0xFF}));
    EXPECT_EQ(Entry(1), (std::vector<std::uint8_t>{0xF0, 0xFF, 0xFF, 0xFF}));
}

TEST_F(DtmfPageDlgTest, StoredRowsComeUpByTheirCode) {
    // The type shows only if there are digits, and the action only if the type decodes. OK writes
    // what is shown: 14 without digits becomes 0, and encode with action 2, stored as 9, becomes
    // 1. Digits without a type stay as they are, with the type left open to choose.
    const struct {
        const char* name;
        std::vector<std::uint8_t> stored;
        const char* type;
        bool typeEnabled;
        const char* action;
        bool actionEnabled;
        std::vector<std::uint8_t> afterOk;
    } cases[] = {
        {"decode with an action",
         {2 | 1 << 2, 1, 2, 3},
         "Decode",
         true,
         "Alarm",
         true,
         {2 | 1 << 2, 1, 2, 3}},
        {"digits without a type", {0, 4, 0xFF, 0xFF}, "", true, "Normal", false, {0, 4, 0xFF, 0xFF}},
        {"a type without digits",
         {2 | 3 << 2, 0xFF, 0xFF, 0xFF},
         "",
         false,
         "Normal",
         false,
         {0, 0xFF, 0xFF, 0xFF}},
        {"encode keeps no action",
         {1 | 2 << 2, 5, 0xFF, 0xFF},
         "Encode",
         true,
         "Normal",
         false,
         {1, 5, 0xFF, 0xFF}},
    };
    for (int n = 0; n < 4; ++n)
        SetEntry(n, cases[n].stored);
    // Row 9 ends at 192399, so these are the first bytes behind the table.
    const std::vector<std::uint8_t> next = Bytes(192400, 4);
    Open([&](D& d) {
        for (int n = 0; n < 4; ++n) {
            SCOPED_TRACE(cases[n].name);
            EXPECT_EQ(Text(d, D::kFirstType + n), cases[n].type);
            EXPECT_EQ(Enabled(d, D::kFirstType + n), cases[n].typeEnabled);
            EXPECT_EQ(Text(d, D::kFirstAction + n), cases[n].action);
            EXPECT_EQ(Enabled(d, D::kFirstAction + n), cases[n].actionEnabled);
        }
        // A text no typing could give changes only its own row's three bytes.
        d.GetDlgItem(D::kFirstCode + 9)->SetWindowText("12345678901234567890");
        Ok(d);
    });
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(Entry(n), cases[n].afterOk) << cases[n].name;
    // Of the twenty digits the first three are stored. The row was empty before, so it also gets
    // type 1, "Encode", below its kept 0xF0.
    EXPECT_EQ(Entry(9), (std::vector<std::uint8_t>{0xF0 | 1, 1, 2, 3}));
    EXPECT_EQ(Bytes(192400, 4), next) << "the next block is untouched";
}

// Only a first digit in an empty code gives the row "Encode": digits typed
// over a code that shows no type leave it without one.
TEST_F(DtmfPageDlgTest, DigitsTypedOverACodeKeepTheTypeItShows) {
    // 0xD0 has a clear bit among the upper four, so both setting and clearing them by mistake
    // would show. Type and action are 0.
    SetEntry(0, {0xD0, 4, 0xFF, 0xFF});
    SetEntry(1, {0xD0, 4, 0xFF, 0xFF});
    SetEntry(2, {0xD0, 4, 0xFF, 0xFF});
    Open([&](D& d) {
        // Typing over the selected "4" swaps the text without the code counting as empty, so no
        // type is given.
        Enter(d, D::kFirstCode, "4");
        Enter(d, D::kFirstCode + 1, "45");
        EXPECT_EQ(Text(d, D::kFirstType), "");
        EXPECT_EQ(Text(d, D::kFirstType + 1), "");
        // Here the code is emptied and left before the digit is typed, which makes that digit a
        // first one.
        Enter(d, D::kFirstCode + 2, "");
        Enter(d, D::kFirstCode + 2, "4");
        EXPECT_EQ(Text(d, D::kFirstType + 2), "Encode") << "emptied, then a first digit";
        Ok(d);
    });
    EXPECT_EQ(Entry(0), (std::vector<std::uint8_t>{0xD0, 4, 0xFF, 0xFF}));
    EXPECT_EQ(Entry(1), (std::vector<std::uint8_t>{0xD0, 4, 5, 0xFF}));
    EXPECT_EQ(Entry(2), (std::vector<std::uint8_t>{0xD0 | 1, 4, 0xFF, 0xFF}));
}

TEST_F(DtmfPageDlgTest, SettingsWithoutARowHiddenAndDisabledOnes) {
    // The reset time is stored in half seconds: 120 is 60 seconds, 0 stands for "Endless", and 3
    // would be 1.5 seconds, for which there is no row.
    const struct {
        std::uint8_t autoReset;
        const char* shown;
    } resets[] = {{120, "60 sec"}, {0, "Endless"}, {3, ""}};
    for (const auto& c : resets) {
        SCOPED_TRACE(c.autoReset);
        Image()->bytes[192354] = c.autoReset;
        Open([&](D& d) {
            EXPECT_EQ(Text(d, D::kAutoResetTime), c.shown);
            // The digit is the 1 from SetUp in 192355. It is shown although the setting cannot be
            // changed.
            EXPECT_EQ(Text(d, D::kReviveCode), "1");
            EXPECT_FALSE(Enabled(d, D::kReviveCode));
            EXPECT_TRUE(Enabled(d, 2011)) << "its label stays enabled";
            EXPECT_FALSE(Shown(d, D::kReviveType));
            for (const int hidden : {2101, 2102, 2104, 2106})
                EXPECT_FALSE(Shown(d, hidden)) << hidden;
            // One visible setting is changed so that OK has something to store: 192356 goes to 15
            // while its neighbours must keep their bytes.
            Choose(d, D::kSeparateCode, "#");
            Ok(d);
        });
        EXPECT_EQ(Image()->bytes[192354], c.autoReset);
        EXPECT_EQ(Image()->bytes[192353], 0xFF) << "the revive code type is written back as loaded";
        EXPECT_EQ(Image()->bytes[192355], 1);
        EXPECT_EQ(Image()->bytes[192356], 15);
        // Byte 192352 belongs to settings hidden on this radio, and OK must give back their bits
        // unchanged.
        EXPECT_EQ(Image()->bytes[192352], 0x01 | 0x08);
    }
    // The same byte must survive both with the ANI type shown (display type 2) and with it hidden
    // (0).
    for (const int display : {0, 2}) {
        SetRadio(display, 1);
        Open([&](D& d) {
            EXPECT_EQ(Shown(d, D::kAniType), display != 0) << display;
            EXPECT_EQ(Shown(d, 1283), display != 0) << display;
            Ok(d);
        });
        EXPECT_EQ(Image()->bytes[192352], 0x01 | 0x08);
    }
}

TEST_F(DtmfPageDlgTest, FocusFillsTheRelatedItems) {
    // Built here instead of through Open, which makes a plain dialog and destroys it before its
    // recorded keys could be read.
    RecordingPageDlg dialog(Image());
    // The handler is registered before DoModal, which returns only after the dialog has been
    // closed from inside it.
    modal.Expect(D::IDD, [&](CDialog& d) {
        d.GotoDlgCtrl(d.GetDlgItem(D::kAnswerBack));
        UserInput::ProcessEvents();
        Cancel(d);
    });
    dialog.DoModal();
    // Searches the list instead of comparing it whole, since other controls may have had the focus
    // before.
    EXPECT_NE(std::find(dialog.rids.begin(), dialog.rids.end(), 4022107), dialog.rids.end());
}

TEST_F(DtmfPageDlgTest, ThePrintNestsThePageCodes) {
    // Decode with action 2, stored as 10, is what puts "Stun" into the print.
    SetEntry(0, {2 | 2 << 2, 1, 2, 0xFF});
    auto* dialog = new D(Image());
    CreateScreenWindow(dialog);
    std::string html;
    dialog->BuildHtml(html, Image());
    dialog->DestroyWindow();
    delete dialog;
    for (const char* text : {"[DTMF Page]", "DTMF Re&vive Code", "Decode Action", "Page Code 1&0", "Stun",
                             "<th class=\"borderless\">&nbsp;</th>"})
        EXPECT_NE(html.find(text), std::string::npos) << text << "\n" << html;
    // These settings are hidden in the dialog, so their labels must not be printed.
    for (const char* text : {"Page Decode &LED", "Beep Tone", "Revive Code Type", "Decode Alert &Mode"})
        EXPECT_EQ(html.find(text), std::string::npos) << text;
}

TEST_F(DtmfPageDlgTest, EachDigitComboIsTranslatedUnderItsOwnId) {
    ASSERT_TRUE(LoadDisplayLanguage(HS_SIGNALLING_TEST_DIR "/language.xml"));
    Open([&](D& d) {
        // Both combos list the same digits, with "#" in row 15. Only the one whose own id has a
        // translation may say "Raute".
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(D::kSeparateCode))->GetLBText(15), "Raute");
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(2113))->GetLBText(15), "#");
        Choose(d, D::kSeparateCode, "Raute");
        Choose(d, 2113, "#");
        Ok(d);
    });
    // Both combos store 15, whether the row is called "Raute" or "#".
    EXPECT_EQ(Image()->bytes[192356], 15);
    EXPECT_EQ(Image()->bytes[192357], 15);
}

TEST_F(DtmfPageDlgTest, Screenshot) {
    // Row 0 shows "Enc & Dec" with "Alarm" (3 + 4 = 7) and row 1 a plain "Encode", so the picture
    // has an enabled and a disabled action.
    SetEntry(0, {3 | 1 << 2, 1, 2, 3});
    SetEntry(1, {1, 9, 0xFF, 0xFF});
    Open([&](D& d) {
        const std::string path = ::testing::TempDir() + "hs730_dtmf_page.png";
        ASSERT_TRUE(Screenshot::Save(&d, path));
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        Cancel(d);
    });
}

} // namespace
