/*
 * Pins down the frame layout: one leading byte, a two-byte big-endian length counting the payload
 * plus two, the payload, then a two-byte sum of everything before it.
 */
#include "tools/radiosim/radio/CloneFrame.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(CloneFrameTest, BuildsFramesWithLengthAndBigEndianSum) {
    EXPECT_EQ(CloneFrame::Ack(), (Bytes{0x06, 0x00, 0x02, 0x00, 0x08}));
    EXPECT_EQ(CloneFrame::Nak(), (Bytes{0x15, 0x00, 0x02, 0x00, 0x17}));
    EXPECT_EQ(CloneFrame::Build(0x38, {}), (Bytes{0x38, 0x00, 0x02, 0x00, 0x3A}));
    const Bytes payload(300, 0xFF); // the sum passes 16 bits' worth of bytes in its high byte
    const Bytes frame = CloneFrame::Build(0xF3, payload);
    ASSERT_EQ(frame.size(), 305u);
    EXPECT_EQ(CloneFrame::LengthField(frame), 302u);
    // 300 payload bytes plus two make 0x012E, hence the 0x01 and 0x2E; the total 0x12BF6 is stored
    // as 0x2B, 0xF6.
    const unsigned sum = 0xF3 + 0x01 + 0x2E + 300 * 0xFF;
    EXPECT_EQ(frame[303], (sum >> 8) & 0xFF);
    EXPECT_EQ(frame[304], sum & 0xFF);
    EXPECT_TRUE(CloneFrame::SumMatches(frame));
}

TEST(CloneFrameTest, SumCheckRejectsAnyChangedByteAndShortFrames) {
    const Bytes payload = {0x00, 0x03, 0x00, 0x00, 0x00, 0x01};
    Bytes frame = CloneFrame::Build(0xF3, payload);
    EXPECT_EQ(frame, (Bytes{0xF3, 0x00, 0x08, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0xFF}));
    for (std::size_t i = 0; i < frame.size(); ++i) {
        Bytes changed = frame;
        // Flipping one bit moves either the computed or the stored sum, not both, so the two must
        // differ.
        changed[i] ^= 0x10;
        EXPECT_FALSE(CloneFrame::SumMatches(changed)) << i;
    }
    EXPECT_FALSE(CloneFrame::SumMatches(Bytes{0x15, 0x15}));
}

} // namespace
