// The derived 2-tone and 5-tone timer tables and the per-system copies of
// the common 5-tone settings.
#include "data/signalling/ToneTimerTables.h"

#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Blocks are 512 bytes long and counted from offset 4096. Some tables run on past the block they
// are addressed from, such as the 5-tone timers at block 3 + 1024.
constexpr std::size_t kBlock3 = 4096 + 512 * 3;
constexpr std::size_t kBlock7 = 4096 + 512 * 7;
constexpr std::size_t kBlock10 = 4096 + 512 * 10;

class ToneTimerTables : public ::testing::Test {
protected:
    // An erased clock makes the calculations use the default of 7,372,800 Hz, which tests without
    // SetClock rely on.
    void SetUp() override { std::memset(image->bytes + 4096, 0xFF, 512 * 12); }
    void Put16(std::size_t offset, std::uint16_t value) {
        image->bytes[offset] = static_cast<std::uint8_t>(value);
        image->bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    std::uint32_t Get16(std::size_t offset) const {
        return image->bytes[offset] | image->bytes[offset + 1] << 8u;
    }
    // The clock lies at an offset that is not a multiple of 4, so it is copied bytewise instead of
    // being written through a 32-bit pointer.
    void SetClock(std::uint32_t hz) { std::memcpy(image->bytes + kBlock3 + 646, &hz, 4); }

    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
};

TEST_F(ToneTimerTables, TwoToneTimersFromToneClockAndTolerance) {
    // Tolerance 0 makes the low and high timer equal: 7,372,800 / 1000 = 7,372.8, rounded to
    // 7,373.
    image->bytes[kBlock7 + 1] = 0;
    Put16(kBlock3 + 544, 10000); // 1000.0 Hz with the default clock
    Put16(kBlock3 + 544 + 2, 0);
    Put16(kBlock3 + 544 + 4, 0xFFFF);
    // 7,372,800 / 10 is 737,280, above 65,535, so both timers become 0xFFFF, as they do for a tone
    // of 0 or an erased one.
    Put16(kBlock3 + 544 + 30, 100); // 10.0 Hz: more cycles than 16 bits hold
    CalcTwoToneTimerTable(image);
    EXPECT_EQ(Get16(kBlock3 + 768), 7373u);
    EXPECT_EQ(Get16(kBlock3 + 770), 7373u);
    for (int i : {1, 2, 15}) {
        EXPECT_EQ(Get16(kBlock3 + 768 + 4 * i), 0xFFFFu) << i;
        EXPECT_EQ(Get16(kBlock3 + 770 + 4 * i), 0xFFFFu) << i;
    }

    // The tolerance byte is in thousandths, and the table has to be calculated again after either
    // input changes.
    image->bytes[kBlock7 + 1] = 10; // 1 %
    SetClock(12288000);
    CalcTwoToneTimerTable(image);
    EXPECT_EQ(Get16(kBlock3 + 768), 12165u); // 12,288 - 122.88
    EXPECT_EQ(Get16(kBlock3 + 770), 12411u); // 12,288 + 122.88
}

TEST_F(ToneTimerTables, TimerPairRoundsHalfUp) {
    const ToneTimerPair pair = CalcToneTimerPair(1000.0, 7372800, 10);
    EXPECT_EQ(pair.low, 7299u);                            // 7,299.072
    EXPECT_EQ(pair.high, 7447u);                           // 7,446.528
    EXPECT_EQ(CalcToneTimerPair(2000.0, 1001, 0).low, 1u); // 0.5005 rounds up
    // A clock of 0 would give 0 cycles, which is stored as 0xFFFF. The last check reaches the same
    // result by rounding: 7,372,800 / 20,000,000 is about 0.37.
    const ToneTimerPair noClock = CalcToneTimerPair(1000.0, 0, 0);
    EXPECT_EQ(noClock.low, 0xFFFFu);
    EXPECT_EQ(noClock.high, 0xFFFFu);
    EXPECT_EQ(CalcToneTimerPair(20000000.0, 7372800, 0).low, 0xFFFFu) << "a result of 0";
}

TEST_F(ToneTimerTables, FiveToneTimersForEveryToneAndRow) {
    // A factor in ten-thousandths, so 10000 leaves the tones as they are. Unlike the 2-tone
    // values, these are in whole hertz: 1000 is 1000 Hz.
    Put16(kBlock3 + 640, 10000);
    image->bytes[kBlock10 + 34] = 0;
    Put16(kBlock3 + 32 * 0 + 2 * 0, 1000);
    // A row of 16 tones takes 32 bytes, while its timers take 64, two words per tone. Hence the
    // different strides for row 14 below.
    Put16(kBlock3 + 32 * 14 + 2 * 15, 2000);
    Put16(kBlock3 + 32 * 3 + 2 * 4, 0xFFFF);
    CalcFiveToneTimerTable(image);
    EXPECT_EQ(Get16(kBlock3 + 1024), 7373u);
    EXPECT_EQ(Get16(kBlock3 + 1026), 7373u);
    EXPECT_EQ(Get16(kBlock3 + 1024 + 64 * 14 + 4 * 15), 3686u); // 3,686.4
    EXPECT_EQ(Get16(kBlock3 + 1026 + 64 * 14 + 4 * 15), 3686u);
    EXPECT_EQ(Get16(kBlock3 + 1024 + 64 * 3 + 4 * 4), 0xFFFFu);
    EXPECT_EQ(Get16(kBlock3 + 1026 + 64 * 3 + 4 * 4), 0xFFFFu);
}

TEST_F(ToneTimerTables, FiveToneFrequencyIsScaledAndRoundedHalfUp) {
    Put16(kBlock3 + 640, 5000);
    image->bytes[kBlock10 + 34] = 0;
    SetClock(1000000);
    // The rounding happens before the division: 1,000,000 / 617.5 would give 1,619, whereas 618 Hz
    // gives the 1,618 expected below.
    Put16(kBlock3, 1235);     // 617.5 Hz becomes 618 Hz
    Put16(kBlock3 + 2, 1234); // 617 Hz
    Put16(kBlock3 + 4, 1);    // 0.5 Hz becomes 1 Hz
    CalcFiveToneTimerTable(image);
    EXPECT_EQ(Get16(kBlock3 + 1024), 1618u);     // 1,000,000 / 618
    EXPECT_EQ(Get16(kBlock3 + 1024 + 4), 1621u); // 1,000,000 / 617
    EXPECT_EQ(Get16(kBlock3 + 1024 + 8), 0xFFFFu) << "1,000,000 cycles do not fit";
}

TEST_F(ToneTimerTables, CommonFiveToneValuesGoToEverySystem) {
    std::uint8_t* common = image->bytes + kBlock10;
    // Bytes 5 to 16 hold their own offsets, so a copy shifted by a byte would be noticed.
    const std::uint8_t values[17] = {0xFC, 0xFF, 0xEC, 0xA5, 0xF3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::memcpy(common, values, sizeof values);
    // The snapshot is taken with 0xFC in the first byte, which is why that byte is put back before
    // the comparison.
    std::vector<std::uint8_t> before(image->bytes, image->bytes + RadioDataImage::kSize);
    common[0] = 0xFD; // bits 0-1 not 0: nothing is copied
    CalcFiveToneCommonValues(image);
    common[0] = 0xFC;
    EXPECT_EQ(std::memcmp(before.data(), image->bytes, before.size()), 0);

    // The first and last system are cleared so that bits the copy leaves alone read 0.
    for (int k : {0, 31})
        std::memset(image->bytes + kBlock10 + 512 + 32 * k, 0, 32);
    CalcFiveToneCommonValues(image);
    for (int k : {0, 31}) {
        const std::uint8_t* system = image->bytes + kBlock10 + 512 + 32 * k;
        EXPECT_EQ(system[0], 0x00) << k;
        EXPECT_EQ(system[1], 0xCF) << k << ": bits 4 and 5 are no field";
        EXPECT_EQ(system[2], 0xEC) << k;
        EXPECT_EQ(system[3], 0xA5) << k;
        // 0xF3 arrives as 0x13: bits 5 to 7 are not copied.
        EXPECT_EQ(system[4], 0x13) << k;
        for (int offset = 5; offset <= 16; ++offset)
            EXPECT_EQ(system[offset], offset) << k;
        // The copy ends at byte 16; the next byte keeps its cleared value.
        EXPECT_EQ(system[17], 0) << k;
    }
}

} // namespace
