// The per-channel tuning values, interpolated over the 16 tuning points of
// flash block 79 into each channel's flash record.
#include "data/alignment/ChannelTuning.h"
#include "alignment/points/ChannelTuningCalculation.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr std::size_t kPointRows = 44608;    // 24-byte rows
constexpr std::size_t kFlashRecords = 49152; // 64-byte records

class ChannelTuningTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::memset(image()->bytes, 0xFF, RadioDataImage::kSize);
        // Point i at 400 + i MHz.
        for (int i = 0; i < 16; ++i) {
            const int units = 4000 + 10 * i;
            Row(i)[0] = static_cast<std::uint8_t>(units);
            Row(i)[1] = static_cast<std::uint8_t>(units >> 8);
        }
    }
    void TearDown() override { SetChannelTuningRecompute({}); }

    RadioDataImage* image() { return holder.Image(); }
    std::uint8_t* Row(int i) { return image()->bytes + kPointRows + 24 * i; }
    // Row offset `at` of every point: first + step * i.
    void SetPointValues(std::size_t at, int first, int step) {
        for (int i = 0; i < 16; ++i)
            Row(i)[at] = static_cast<std::uint8_t>(first + step * i);
    }
    void SetChannel(int n, double txMhz, double rxMhz, std::uint32_t bandwidth = 0,
                    std::uint32_t subAudio = 0) {
        const auto row = static_cast<std::uint32_t>(n);
        WriteStoredField(kField_ChannelTxFrequency, image()->bytes,
                         static_cast<std::uint32_t>(txMhz * 1e6 + 0.5), row);
        WriteStoredField(kField_ChannelRxFrequency, image()->bytes,
                         static_cast<std::uint32_t>(rxMhz * 1e6 + 0.5), row);
        WriteStoredField(kField_ChannelWn, image()->bytes, bandwidth, row);
        WriteStoredField(kField_ChannelSubAudioEncType, image()->bytes, subAudio, row);
    }
    std::uint8_t Flash(int channel, std::size_t byte) {
        return image()->bytes[kFlashRecords + 64 * static_cast<std::size_t>(channel) + byte];
    }

    RadioImageHolder holder;
};

TEST_F(ChannelTuningTest, ChannelValueFollowsThePointsAroundItsFrequency) {
    SetPointValues(2, 0, 10);  // kind 1: 0, 10, ... 150 (TX)
    SetPointValues(19, 10, 2); // kind 17: 10, 12, ... 40 (RX)
    SetPointValues(20, 0, 1);  // kind 18: 0-15, a step (RX)
    const struct {
        int kind;
        double txMhz, rxMhz;
        int value;
    } cases[] = {
        {1, 399.9, 0, 0},      // below the first point: the first value
        {1, 400.5, 0, 5},      // half way: 0 + 10 / 2
        {1, 403.25, 0, 33},    // 32.5 rounds up
        {1, 415.0, 0, 150},    // at the last point: the last value
        {1, 470.0, 0, 150},    // above it too
        {17, 0, 401.5, 13},    // RX frequency for kind 17
        {17, 401.5, 0, 10},    // its TX frequency does not count
        {18, 0, 403.9, 3},     // a step: the point below
        {0, 401.0, 401.0, -1}, // no channel value of the frequencies
        {20, 401.0, 401.0, -1},
    };
    for (const auto& c : cases) {
        SetChannel(5, c.txMhz, c.rxMhz);
        EXPECT_EQ(InterpolateChannelValue(c.kind, 5, image()), c.value)
            << "kind " << c.kind << " tx " << c.txMhz << " rx " << c.rxMhz;
    }
}

// Points listed out of order: the last interval holding the frequency counts.
TEST_F(ChannelTuningTest, PointsOutOfOrderTakeTheLastMatchingInterval) {
    SetPointValues(2, 0, 10);
    Row(3)[0] = 0xA1, Row(3)[1] = 0x0F; // point 3 back at 400.1 MHz
    SetChannel(0, 400.2, 0);
    // Points 0-1 (400-401 MHz) give 2; points 3-4 (400.1-404 MHz) give 30.
    EXPECT_EQ(InterpolateChannelValue(1, 0, image()), 30);
}

TEST_F(ChannelTuningTest, RecomputeWritesEveryKindIntoTheChannelRecords) {
    EXPECT_TRUE(CalcChannelTuningAll(image())); // nothing installed: nothing written
    EXPECT_EQ(Flash(0, 36), 0xFF);
    InstallChannelTuningRecompute();

    SetPointValues(2, 0, 10);          // kind 1 -> byte 36
    SetPointValues(8, 100, 4);         // kind 6 (wide deviation) -> byte 40
    SetPointValues(9, 200, 2);         // kind 7 (narrow deviation) -> byte 40
    SetPointValues(10, 50, 1);         // kind 8 -> byte 41
    SetPointValues(11, 60, 1);         // kind 9 -> byte 41
    SetPointValues(12, 1, 0);          // kind 10 (sub-audio 1, wide) -> byte 42
    SetPointValues(15, 13, 0);         // kind 13 (sub-audio 2-3, narrow)
    SetPointValues(20, 0, 1);          // kind 18 -> byte 23 bits 3-6
    SetPointValues(21, 15, -1);        // kind 19 -> byte 29 bits 3-6
    SetChannel(0, 400.5, 402.0, 1, 1); // wide, 80 %
    SetChannel(1, 400.5, 402.0, 3, 2); // narrow, 50 %
    SetChannel(2, 390.0, 390.0, 0, 0); // below the first point
    ASSERT_TRUE(CalcChannelTuningAll(image()));

    EXPECT_EQ(Flash(0, 36), 5);
    EXPECT_EQ(Flash(0, 40), 81);  // 102 (interpolated 100 + 2) x 0.8 = 81.6, cut
    EXPECT_EQ(Flash(1, 40), 100); // 201 x 0.5 = 100.5, cut
    EXPECT_EQ(Flash(0, 41), 51);  // 50.5 rounds up
    EXPECT_EQ(Flash(1, 41), 61);
    EXPECT_EQ(Flash(0, 42), 1);
    EXPECT_EQ(Flash(1, 42), 13);
    EXPECT_EQ(Flash(2, 42), 0xFF); // no sub-audio: not written
    EXPECT_EQ(Flash(2, 36), 0);
    EXPECT_EQ(Flash(2, 40), 100);
    // Four bits each, the byte's other bits kept.
    EXPECT_EQ(Flash(0, 23), 0x87 | (2 << 3));  // RX 402.0: point 2
    EXPECT_EQ(Flash(0, 29), 0x87 | (15 << 3)); // TX 400.5: point 0
}

} // namespace
