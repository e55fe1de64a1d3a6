// Common > Vote Menu: the generated lists, the LET in milliseconds kept in
// tens, the three switches sharing one byte, variant 0 and the message that
// the vote menu is not kept.
#include "SettingsFixture.h"

#include "data/fields/settings/FlashAreaFields.h"
#include "data/radio/RadioVariant.h"
#include "platform/sys/core/MessageBoxTypes.h"
#include "platform/win/testing/Screenshot.h"
#include "settings/vote/CVoteMenuDlg.h"

#include <QImage>

namespace {

// The ids of the combos in the dialog. The tests choose by row index, so they depend on the order
// of the rows in each list.
constexpr int kFastVoteRssi = 2101;
constexpr int kResume = 2103;
constexpr int kForced = 2104;
constexpr int kAfterTx = 2105;
constexpr int kWithoutCtcss = 2106;
constexpr int kDisplay = CVoteMenuDlg::kVoteDisplay;
constexpr int kLet = CVoteMenuDlg::kLetEdit;
// One byte holds three settings: bit 7 is set for "Disable" after TX, bit 6 does the same for the
// setting without CTCSS, and bits 4-5 hold the vote display. Bits 0-3 belong to none of them and
// must survive each store.
constexpr std::size_t kSwitchesByte = 4808;

class VoteMenuDlgTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        MakeRadio(2);
        // The level counts up from -120 dBm, so 40 shows as -120 + 40 = -80 dBm.
        SetFlashVoteFastVoteRSSILevel(Image(), 40);
        SetFlashVoteVoteScanStartRSSILevel(Image(), 10);
        SetFlashVoteReVoteResumeTime(Image(), 1);
        SetFlashVoteForcedReVoteTime(Image(), 255);
        SetFlashVoteLet(Image(), 25);
        Image()->bytes[kSwitchesByte] = 0xA5;
    }
    // The product and display type stay fixed and only the keypad changes: 2 gives a radio with
    // the vote display, 3 one without it.
    void MakeRadio(int keypad) {
        Image()->bytes[kVariantProductTypeOffset] = 1;
        Image()->bytes[kVariantDisplayTypeOffset] = 2;
        Image()->bytes[kVariantKeypadOffset] = static_cast<std::uint8_t>(keypad);
    }
    int Open(const std::function<void(CVoteMenuDlg&)>& work) {
        CVoteMenuDlg dialog(Image());
        return Run<CVoteMenuDlg>(dialog, work);
    }
    // OK of a change to the vote menu says once that it is not kept.
    void OkTold(CVoteMenuDlg& d) {
        // Prepared before the click, because the message box opens while OK is being handled and
        // holds up the test until it is answered.
        messageBoxes.Answer(IDOK);
        UserInput::Click(d.GetDlgItem(IDOK));
    }
    static std::string Text(CDialog& d, int id) { return d.GetDlgItem(id)->GetWindowText(); }
};

TEST_F(VoteMenuDlgTest, StoredValuesShowAsTheirLabels) {
    // The resume time counts quarter seconds and the forced time whole ones, so 254 shows as 254 /
    // 4 = 63.50 sec and as 254 sec. That is the last value with a row; 255 has none.
    const struct {
        std::uint8_t resume, forced;
        const char* resumeText;
        const char* forcedText;
    } cases[] = {{0, 0, "0 sec", "0 sec"},
                 {1, 1, "0.25 sec", "1 sec"},
                 {254, 254, "63.50 sec", "254 sec"},
                 {255, 255, "", ""}}; // erased bytes show blank
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resumeText);
        SetFlashVoteReVoteResumeTime(Image(), c.resume);
        SetFlashVoteForcedReVoteTime(Image(), c.forced);
        Open([&](CVoteMenuDlg& d) {
            EXPECT_EQ(Text(d, kFastVoteRssi), "-80 dBm");
            EXPECT_EQ(Text(d, kResume), c.resumeText);
            EXPECT_EQ(Text(d, kForced), c.forcedText);
            EXPECT_EQ(Text(d, kLet), "250");
            // 0xA5: bit 7 set, bit 6 clear, bits 4-5 = 2.
            EXPECT_EQ(Text(d, kAfterTx), "Disable");
            EXPECT_EQ(Text(d, kWithoutCtcss), "Enable");
            EXPECT_EQ(Text(d, kDisplay), "CH TAG on PTT");
            UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
        });
    }
}

TEST_F(VoteMenuDlgTest, ChoicesChangeOnlyTheirBitsAndTellTheyAreNotKept) {
    // Only the messages added by this dialog count, so the number recorded so far is taken off
    // below.
    const std::size_t before = messageBoxes.Records().size();
    Open([&](CVoteMenuDlg& d) {
        UserInput::ChooseComboItem(d.GetDlgItem(kFastVoteRssi), 0); // -120 dBm
        UserInput::ChooseComboItem(d.GetDlgItem(kAfterTx), 0);      // Enable
        UserInput::ChooseComboItem(d.GetDlgItem(kDisplay), 1);      // CH TAG
        OkTold(d);
    });
    EXPECT_EQ(GetFlashVoteFastVoteRSSILevel(Image()), 0U);
    // Bits 7 and 4-5 changed; bit 6 and bits 0-3 (0x5) kept.
    EXPECT_EQ(Image()->bytes[kSwitchesByte], 0x15);
    // Three settings were changed, but the user is told only once per OK.
    ASSERT_EQ(messageBoxes.Records().size() - before, 1U);
    EXPECT_EQ(messageBoxes.Last().style & MB_ICONMASK, MB_ICONINFORMATION);
}

// The LET shows milliseconds in steps of 10 once the edit is left, and OK
// keeps a value in range even when pressed straight from the edit.
TEST_F(VoteMenuDlgTest, LetIsKeptInTensOfMillisecondsWithinRange) {
    // The value is cut to tens and not rounded: 257 becomes 25, shown as 250. 9999 is limited to
    // 255, the most a byte holds, shown as 2550. An empty edit counts as 0. The shown text is
    // checked only where the edit is left.
    const struct {
        const char* typed;
        bool leaveEdit;
        const char* shown;
        std::uint32_t stored;
    } cases[] = {
        {"257", true, "250", 25}, {"9999", true, "2550", 255}, {"", true, "0", 0},
        {"9999", false, "", 255}, {"257", false, "", 25},      {"0", true, "0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.leaveEdit ? " left" : " OK at once"));
        // Starts from 7, which no case expects, so a match at the end proves that the dialog
        // stored the value.
        SetFlashVoteLet(Image(), 7);
        Open([&](CVoteMenuDlg& d) {
            UserInput::Type(d.GetDlgItem(kLet), c.typed);
            // An empty text has no characters to type over the old number, so Delete is pressed
            // for this case.
            if (*c.typed == '\0')
                UserInput::Key(Qt::Key_Delete);
            if (c.leaveEdit) {
                // Moving the focus to another control is what makes the edit correct its text,
                // once the events are handled.
                d.GotoDlgCtrl(d.GetDlgItem(kFastVoteRssi));
                UserInput::ProcessEvents();
                EXPECT_EQ(Text(d, kLet), c.shown);
            }
            OkTold(d);
        });
        EXPECT_EQ(GetFlashVoteLet(Image()), c.stored);
    }
}

TEST_F(VoteMenuDlgTest, VariantZeroHasNoVoteDisplayAndKeepsItsBits) {
    MakeRadio(3);                         // keypad Simple
    // In 0xB0 bit 7 is set, bit 6 is clear and bits 4-5 hold 3.
    Image()->bytes[kSwitchesByte] = 0xB0; // display 3: no row either
    Open([&](CVoteMenuDlg& d) {
        EXPECT_FALSE(d.GetDlgItem(kDisplay)->IsWindowEnabled());
        EXPECT_EQ(Text(d, kDisplay), "");
        // Changes a neighbour in the same byte, so that it is written back. Only bit 7 may go,
        // 0xB0 to 0x30, and the display bits keep their 3 although the combo is blank and
        // disabled.
        UserInput::ChooseComboItem(d.GetDlgItem(kAfterTx), 0);
        OkTold(d);
    });
    EXPECT_EQ(Image()->bytes[kSwitchesByte], 0x30);
}

TEST_F(VoteMenuDlgTest, Screenshot) {
    Open([](CVoteMenuDlg& d) {
        // Lets the dialog handle its pending events, painting among them, before the picture is
        // taken.
        UserInput::ProcessEvents();
        const std::string path = ::testing::TempDir() + "hs730_vote_menu.png";
        ASSERT_TRUE(Screenshot::Save(&d, path));
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        UserInput::Click(d.GetDlgItem(SettingsDialog::kCancelButton));
    });
}

} // namespace
