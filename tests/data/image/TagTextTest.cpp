/*
 * Checks both directions between text and tag bytes: PadText decodes bytes into a text of exactly
 * the width asked for, and EncodeTagText codes a text into a buffer of kTagTextBytes that the
 * caller owns.
 */
#include "data/image/TagText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(PadTextTest, DecodesAtMostWidthBytesAndFillsTheWidth) {
    const std::uint8_t bytes[] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'};
    EXPECT_EQ(PadText(3, bytes, 8), "ABC     ");
    EXPECT_EQ(PadText(12, bytes, 8), "ABCDEFGH");
    EXPECT_EQ(PadText(0, bytes, 4), "    ");
    EXPECT_EQ(PadText(5, bytes, 0), "");
}

TEST(EncodeTagTextTest, CodesUpTo32CharactersAndBlanksLongerTexts) {
    std::uint8_t out[kTagTextBytes];
    std::memset(out, 0xFF, sizeof out);
    EXPECT_TRUE(EncodeTagText("ch 1", out));
    // Tags hold capitals; the bytes after the text stay as they were.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 4), "CH 1");
    EXPECT_EQ(out[4], 0xFF);

    EXPECT_TRUE(EncodeTagText(std::string(32, 'A'), out));
    EXPECT_EQ(out[31], 'A');

    // Filled with a byte other than 0xFF, so that the blanking by the refused text can be seen.
    std::memset(out, 0x41, sizeof out);
    EXPECT_FALSE(EncodeTagText(std::string(33, 'B'), out));
    for (std::uint8_t byte : out)
        EXPECT_EQ(byte, 0xFF);
}

} // namespace
