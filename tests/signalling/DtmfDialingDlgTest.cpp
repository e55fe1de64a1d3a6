// Signaling > DTMF > DTMF Dialing: the pause code that empties the pause
// times, the codes and their names, what each radio shows, the print and a
// screenshot.
#include "DtmfFixture.h"

#include "data/fields/signalling/DtmfTwoToneFields.h"
#include "data/image/TagNames.h"
#include "platform/win/testing/Screenshot.h"
#include "signalling/CDtmfDialingDlg.h"
#include "ui/print/PrintHost.h"

#include <QImage>

namespace {

using D = CDtmfDialingDlg;

// Exercises the dialing dialog against two stores: the radio image, which holds the pause settings
// and the 32-byte speed dial records, and the tag store, which holds the names. A test seeds bytes
// or names, Open runs a dialog with a callback as the user, and the checks then read the stores
// directly. A record refers to its name by a tag number, so the name tests look at both the number
// and the tag's bytes. Open also returns the modal result, which tells OK from Cancel.
class DtmfDialingDlgTest : public DtmfFixture {
protected:
    int Open(const std::function<void(D&)>& work) {
        D dialog(Image());
        return Run<D>(dialog, work);
    }
    CComboBox* PauseTime(D& d) { return static_cast<CComboBox*>(d.GetDlgItem(D::kPauseTime)); }
    // Tags are 32 bytes each behind a 4096-byte start, so tag 1056 begins at 4096 + 33792 = 37888.
    std::vector<std::uint8_t> Tag(int tag) {
        return {holder.Tags()->bytes + 4096 + 32 * tag, holder.Tags()->bytes + 4096 + 32 * tag + 32};
    }
    void SetName(int tag, const std::string& text) {
        SetCustomTagText(Image(), tag, reinterpret_cast<const std::uint8_t*>(text.data()),
                         static_cast<int>(text.size()));
    }
};

TEST_F(DtmfDialingDlgTest, NoPauseCodeEmptiesThePauseTimesAndOkKeepsTheTime) {
    // Bit 2 alone switches the pause code off: the digit 7 stored in 191972 stays unseen and
    // "Disable" is shown.
    Image()->bytes[191968] = 0x04; // pause code off
    Image()->bytes[191969] = 20;
    Image()->bytes[191972] = 7;
    Open([&](D& d) {
        EXPECT_EQ(Text(d, D::kPauseCode), "Disable");
        EXPECT_FALSE(Enabled(d, D::kPauseTime));
        EXPECT_EQ(PauseTime(d)->GetCount(), 0);
        // Choosing a digit fills the list again. Times are stored in tenths of a second, so the 20
        // in 191969 comes back as "2.0 sec".
        Choose(d, D::kPauseCode, "5");
        EXPECT_TRUE(Enabled(d, D::kPauseTime));
        EXPECT_EQ(PauseTime(d)->GetCount(), 15);
        EXPECT_EQ(PauseTime(d)->GetLBText(0), "0.5 sec");
        EXPECT_EQ(Text(d, D::kPauseTime), "2.0 sec") << "the stored time is chosen again";
        // A new time is chosen just before the list is emptied. The 30 stored by OK shows that the
        // choice is remembered apart from the combo, which has no text by then.
        Choose(d, D::kPauseTime, "3.0 sec");
        Choose(d, D::kPauseCode, "Disable");
        EXPECT_FALSE(Enabled(d, D::kPauseTime));
        EXPECT_EQ(Text(d, D::kPauseTime), "");
        Ok(d);
    });
    EXPECT_EQ(Image()->bytes[191968] & 0x04, 0x04);
    // "Disable" stores digit 0 along with the bit; the former 7 is not kept.
    EXPECT_EQ(Image()->bytes[191972], 0);
    EXPECT_EQ(Image()->bytes[191969], 30) << "the last time chosen is kept";

    // The second dialog knows the time only from the image, so this proves that the stored 30 is
    // read back. Choosing "#" clears bit 2 and stores 15.
    Open([&](D& d) {
        Choose(d, D::kPauseCode, "#");
        EXPECT_EQ(Text(d, D::kPauseTime), "3.0 sec");
        Ok(d);
    });
    EXPECT_EQ(Image()->bytes[191968] & 0x04, 0);
    EXPECT_EQ(Image()->bytes[191972], 15);
}

TEST_F(DtmfDialingDlgTest, StoredValuesWithoutARowShowNothingAndSurviveOk) {
    // With bit 2 clear the pause code counts as on. The 20 in 191972 then shows as an empty text,
    // not as "Disable", and the pause time stays enabled.
    Image()->bytes[191968] = 0x00;
    Image()->bytes[191969] = 7;  // no pause time of 0.7 s
    Image()->bytes[191970] = 3;  // no delay of 150 ms
    Image()->bytes[191972] = 20; // no such digit
    Open([&](D& d) {
        EXPECT_EQ(Text(d, D::kPauseTime), "");
        EXPECT_EQ(Text(d, 2106), "");
        EXPECT_EQ(Text(d, D::kPauseCode), "");
        EXPECT_TRUE(Enabled(d, D::kPauseTime));
        Ok(d);
    });
    // The third byte, 191971, was never set here: its 0xFF comes from the fixture's erase and must
    // survive as well.
    EXPECT_EQ(Bytes(191969, 4), (std::vector<std::uint8_t>{7, 3, 0xFF, 20}));
}

TEST_F(DtmfDialingDlgTest, CodesAndNames) {
    // Record 1 has a number and a name, record 2 has a number outside the 1056 range, and record 0
    // has neither, as its number is still erased.
    SetName(1057, "ABC");
    SetSpeedDialTagNumber(Image(), 1, 1057);
    SetSpeedDialTagNumber(Image(), 2, 2000);
    // Here n is the record and typed picks Enter or Paste. Letters store as 10 and up, so "ab"
    // gives 10, 11; unused places are 0xFF. The 21-digit text keeps its first 20 digits.
    const struct {
        const char* name;
        int n;
        std::string text;
        bool typed;
        std::vector<std::uint8_t> stored;
    } cases[] = {
        {"digits and signs", 0, "12*#", true, Code({1, 2, 14, 15}, 20)},
        {"lower-case letters", 3, "ab", true, Code({10, 11}, 20)},
        {"twenty digits", 4, "01234567890123456789", true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                                                            0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"a pasted E", 5, "12E", false, Code({}, 20)},
        {"a 21st digit is not taken", 6, "123456789012345678901", true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0,
                                                                         1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
    };
    Open([&](D& d) {
        EXPECT_EQ(Text(d, D::kFirstName), "        ") << "an empty name is 8 blanks";
        EXPECT_EQ(Text(d, D::kFirstName + 1), "ABC     ");
        // The text with the E is pasted so that it gets into the edit whole and is judged on
        // leaving it. The 12 before the E is lost too, and the stored code stays erased.
        for (const auto& c : cases) {
            if (c.typed)
                Enter(d, D::kFirstCode + c.n, c.text);
            else
                Paste(d, D::kFirstCode + c.n, c.text);
        }
        EXPECT_EQ(Text(d, D::kFirstCode + 3), "AB");
        EXPECT_EQ(Text(d, D::kFirstCode + 5), "") << "leaving the edit empties a text with another character";
        Ok(d);
    });
    // A record's 20 code bytes start 12 bytes into it: record 4 has them at 192012 + 128 = 192140.
    for (const auto& c : cases)
        EXPECT_EQ(Bytes(192012 + 32 * static_cast<std::size_t>(c.n), 20), c.stored) << c.name;
    EXPECT_EQ(GetSpeedDialTagNumber(Image(), 0), 0xFFFFU) << "a blank name gives no tag";
    EXPECT_EQ(GetSpeedDialTagNumber(Image(), 1), 1057U);
    EXPECT_EQ(GetSpeedDialTagNumber(Image(), 2), 2000U) << "a tag of the record's own is kept";
    EXPECT_EQ(Tag(1056), std::vector<std::uint8_t>(32, 0xFF));
    std::vector<std::uint8_t> abc{'A', 'B', 'C', ' ', ' ', ' ', ' ', ' '};
    // The name fills 8 bytes with its blanks; the other 24 bytes of the tag stay 0xFF.
    abc.resize(32, 0xFF);
    EXPECT_EQ(Tag(1057), abc) << "the padded name is stored as it stands";
}

// Showing the records gives them no tag numbers: Cancel leaves everything.
TEST_F(DtmfDialingDlgTest, CancelLeavesTheRecordsAsTheyWere) {
    // The 320 bytes are ten whole records of 32, so a change to the fields in front of the codes
    // would show as well.
    const std::vector<std::uint8_t> codes = Bytes(192000, 320);
    // Enter tabs out of the edit, so the typed code has been through the leaving of the field
    // before Cancel drops it.
    EXPECT_EQ(Open([&](D& d) {
                  Enter(d, D::kFirstCode, "99");
                  Cancel(d);
              }),
              IDCANCEL);
    EXPECT_EQ(Bytes(192000, 320), codes);
    EXPECT_EQ(Tag(1056), std::vector<std::uint8_t>(32, 0xFF));
}

TEST_F(DtmfDialingDlgTest, WhatEachRadioShows) {
    // Neither value decides the keypad setting alone: keypad 0 shows it on display types 2 and 3
    // but not on 0, and keypad 2 on 6 but not on 4. The further codes and names depend on display
    // types 2, 5 and 6.
    const struct {
        int display;
        int keypad;
        bool keypadShown;
        bool allCodes;
        bool tagHeading;
    } cases[] = {
        {0, 0, false, false, false}, {1, 1, false, false, true}, {3, 0, true, false, false},
        {4, 2, false, false, false}, {2, 0, true, true, true},   {5, 1, false, true, true},
        {6, 2, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "display " << c.display << " keypad " << c.keypad);
        SetRadio(c.display, c.keypad);
        Open([&](D& d) {
            EXPECT_EQ(Shown(d, D::kKeypad), c.keypadShown);
            EXPECT_EQ(Shown(d, 2001), c.keypadShown);
            EXPECT_TRUE(Shown(d, D::kFirstCode));
            EXPECT_TRUE(Shown(d, D::kFirstCodeLabel));
            // Starts at 1 because the first code is shown on each of these radios.
            for (int n = 1; n < D::kCodeCount; ++n)
                EXPECT_EQ(Shown(d, D::kFirstCode + n), c.allCodes) << n;
            EXPECT_EQ(Shown(d, D::kFirstName), c.allCodes);
            EXPECT_EQ(Enabled(d, D::kFirstName), c.allCodes);
            // The heading has its own column in the table: display type 1 shows it while the names
            // are hidden.
            EXPECT_EQ(Shown(d, D::kTagHeading), c.tagHeading);
            EXPECT_FALSE(Shown(d, D::kSplitCode));
            EXPECT_FALSE(Enabled(d, D::kSplitCode));
            Cancel(d);
        });
    }
}

TEST_F(DtmfDialingDlgTest, ThePrintNestsTheCodesAndEscapesNames) {
    SetName(1056, "A<B");
    auto* dialog = new D(Image());
    CreateScreenWindow(dialog);
    // Checked once the window exists, since filling the dialog is the step that could have given
    // record 3 a number.
    EXPECT_EQ(GetSpeedDialTagNumber(Image(), 3), 0xFFFFU) << "a print assigns no tags";
    std::string html;
    dialog->BuildHtml(html, Image());
    EXPECT_NE(html.find("[DTMF Dialing]"), std::string::npos) << html;
    EXPECT_NE(html.find("DTMF Pause &Time"), std::string::npos);
    EXPECT_NE(html.find("<th class=\"borderless\">&nbsp;</th>"), std::string::npos);
    EXPECT_NE(html.find("<th>TAG</th>"), std::string::npos);
    // The name must appear in escaped form only. Record 0 has no tag number here, yet the name
    // under tag 1056 is printed for it.
    EXPECT_NE(html.find("A&lt;B"), std::string::npos);
    EXPECT_EQ(html.find("A<B"), std::string::npos);
    EXPECT_NE(html.find("DTMF Code 1&0"), std::string::npos);
    // The split code is hidden on these radios and is left out of the print.
    EXPECT_EQ(html.find("Sp&lit"), std::string::npos);
    dialog->DestroyWindow();
    delete dialog;
}

TEST_F(DtmfDialingDlgTest, Screenshot) {
    SetName(1056, "OFFICE");
    Open([&](D& d) {
        Enter(d, D::kFirstCode, "5551234");
        const std::string path = ::testing::TempDir() + "hs730_dtmf_dialing.png";
        ASSERT_TRUE(Screenshot::Save(&d, path));
        EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
        Cancel(d);
    });
}

} // namespace
