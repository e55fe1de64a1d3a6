// The 5-tone table as the table screen shows and stores it: shown values,
// the normalisation of typed texts, the gap that follows a tone period, the
// paste filter and the decode band check of the user formats.
#include "data/signalling/FiveToneTable.h"

#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each format has a row of 36 bytes: 16 tones as words, low byte first, then the period byte at 32
// and the gap byte at 33.
constexpr std::uint32_t kTable = 193264;
constexpr std::uint32_t kRowSize = 36;

class FiveToneTableTest : public ::testing::Test {
protected:
    void SetTone(int format, int digit, std::uint16_t stored) {
        const std::uint32_t at = kTable + kRowSize * format + 2 * digit;
        image->bytes[at] = static_cast<std::uint8_t>(stored);
        image->bytes[at + 1] = static_cast<std::uint8_t>(stored >> 8);
    }
    std::uint32_t StoredTone(int format, int digit) const {
        const std::uint32_t at = kTable + kRowSize * format + 2 * digit;
        return image->bytes[at] | image->bytes[at + 1] << 8;
    }
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
};

TEST_F(FiveToneTableTest, ShownValues) {
    // Tones are stored in 0.1 Hz, so 10605 is 1060.5 Hz and is shown as 1060.
    SetTone(0, 0, 10605);
    SetTone(kFiveToneUser1, 15, 0xFFFF);
    image->bytes[kTable + kRowSize * 2 + 32] = 70;
    image->bytes[kTable + kRowSize * 2 + 33] = 30;
    EXPECT_EQ(GetFiveToneValue(*image, 0, 0), 1060) << "whole hertz, truncated";
    EXPECT_EQ(GetFiveToneValue(*image, kFiveToneUser1, 15), 0) << "no tone";
    EXPECT_EQ(GetFiveToneValue(*image, 2, kFiveTonePeriodRow), 70);
    // The gap byte counts steps of 5 ms: 30 * 5 = 150.
    EXPECT_EQ(GetFiveToneValue(*image, 2, kFiveToneGapRow), 150);
}

TEST_F(FiveToneTableTest, TypedTextsAreNormalised) {
    // A tone of 0 means no tone and is kept; other values are limited to 300 to 3000 Hz, so even
    // "-5" becomes 300. Number reading stops at the first character that does not fit, as in "
    // +1200x". The period is limited to 0 to 255. The gap is divided by 5 and rounded down before
    // it is limited: 7 gives 1 step, shown as 5, and 1300 gives 260, cut to 255 and shown as 1275.
    struct Case {
        int row;
        const char* text;
        std::uint32_t stored; // tone in 0.1 Hz, period byte, gap byte
        int shown;
    } cases[] = {
        {3, "250", 3000, 300},
        {3, "0", 0, 0},
        {3, "-5", 3000, 300},
        {3, "3001", 30000, 3000},
        {3, "1500", 15000, 1500},
        {3, " +1200x", 12000, 1200},
        {3, "", 0, 0},
        {3, "99999999999", 30000, 3000},
        {kFiveTonePeriodRow, "100", 100, 100},
        {kFiveTonePeriodRow, "300", 255, 255},
        {kFiveTonePeriodRow, "-1", 0, 0},
        {kFiveToneGapRow, "1300", 255, 1275},
        {kFiveToneGapRow, "7", 1, 5},
        {kFiveToneGapRow, "-20", 0, 0},
        {kFiveToneGapRow, "150", 30, 150},
    };
    for (const Case& c : cases) {
        SetFiveToneValue(*image, kFiveToneUser2, c.row, c.text);
        std::uint32_t stored = 0;
        // The gap row follows the period row directly, so the row difference of 0 or 1 picks byte
        // 32 or 33.
        if (c.row == kFiveTonePeriodRow || c.row == kFiveToneGapRow)
            stored = image->bytes[kTable + kRowSize * kFiveToneUser2 + 32 + (c.row - kFiveTonePeriodRow)];
        else
            stored = StoredTone(kFiveToneUser2, c.row);
        EXPECT_EQ(stored, c.stored) << c.row << " '" << c.text << "'";
        EXPECT_EQ(GetFiveToneValue(*image, kFiveToneUser2, c.row), c.shown) << c.row << " '" << c.text << "'";
    }
}

TEST_F(FiveToneTableTest, TheGapFollowsTheTonePeriodInFiveMillisecondSteps) {
    // The gap is one and a half periods, brought down to a multiple of 5: 33 gives 49.5 and ends
    // as 45, 255 gives 382.5 and ends as 380.
    for (auto [period, gap] : {std::pair{100, 150}, {33, 45}, {255, 380}, {0, 0}}) {
        SetFiveToneValue(*image, 0, kFiveToneGapRow, std::to_string(GapForTonePeriod(period)));
        EXPECT_EQ(GetFiveToneValue(*image, 0, kFiveToneGapRow), gap) << period;
    }
}

TEST_F(FiveToneTableTest, OnlyWholeIntegersArePasted) {
    // Leading blanks and a sign are accepted, and so is an empty text. A trailing blank, or a
    // blank or sign without digits, is refused.
    for (const char* text : {"1500", "", "  -12", "+7"})
        EXPECT_TRUE(IsWholeDecimalInteger(text)) << text;
    for (const char* text : {"12abc", "-", " ", "1 ", "1.5", "abc"})
        EXPECT_FALSE(IsWholeDecimalInteger(text)) << text;
}

TEST_F(FiveToneTableTest, DecodeBandsOverlap) {
    struct Case {
        double first, second;
        std::uint16_t overlapping;
    } cases[] = {
        {1000, 1040, 0b11}, // [980, 1020] and [1019.2, 1060.8]
        {1041, 1000, 0},    {1000, 1000, 0b11}, {0, 0, 0}, {0, 1000, 0},
    };
    // The result has one bit per digit whose band meets another's. 1041 Hz with 2 % starts at
    // 1020.18, just above the 1020 where the band of 1000 Hz ends, so no bit is set. A tone of 0
    // has no band, which also keeps the unset digits of the array out.
    for (const Case& c : cases) {
        double tones[kFiveToneDigits] = {c.first, c.second};
        EXPECT_EQ(FindOverlappingBands(tones, 0.020), c.overlapping) << c.first << " " << c.second;
    }
    // Digits 0 and 2 overlap, and so do 1 and 4, which sets bits 0, 1, 2 and 4. Digit 3 holds no
    // tone.
    double tones[kFiveToneDigits] = {1000, 2000, 1040, 0, 2000};
    EXPECT_EQ(FindOverlappingBands(tones, 0.020), 0b10111) << "each pair of a digit is examined";
    EXPECT_EQ(FindOverlappingBands(tones, 0.0), 0b10010) << "equal tones overlap without tolerance";

    // The precision byte is in thousandths: 20 gives 0.020.
    image->bytes[193766] = 20;
    EXPECT_DOUBLE_EQ(GetFiveToneDecodePrecision(*image, kFiveToneUser1), 0.020);
}

} // namespace
