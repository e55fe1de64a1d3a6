/*
 * Scrambles header and data lines, reads them back and checks that damaged ones are refused. A
 * scrambled line is hexadecimal text: the shifted bytes with a key byte inserted among them, then
 * two digits for the key's position and four for the sum of the plain bytes. Data lines carry a
 * leading ":", header lines do not. UnscrambleLine turns either kind into text, while
 * UnscrambleDataLine takes data lines alone and yields raw bytes; both empty their output when
 * they refuse a line.
 */
#include "data/files/LineScrambler.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/TextUtil.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

// The comma after the last item is intended, because UnscrambleLine ends its text for a data line
// the same way.
std::string AsItems(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (std::uint8_t b : bytes)
        text += FormatString("0x%02X,", b);
    return text;
}

TEST(LineScramblerTest, EveryHeaderOfTheRegistryComesBack) {
    LineScrambler scrambler(1);
    std::string scrambled, plain;
    for (const DataTypeRow& row : g_DataTypeList) {
        const std::string header = FormatString("%s:%04X", row.record.key, row.record.id);
        scrambler.ScrambleTextLine(scrambled, header);
        // Each character becomes two digits, and the 8 extra are key (2), position (2) and sum
        // (4). A header of 17 characters therefore gives 42.
        EXPECT_EQ(scrambled.size(), 2 * header.size() + 8);
        ASSERT_TRUE(UnscrambleLine(scrambled, plain)) << header;
        EXPECT_EQ(plain, header);
    }
}

TEST(LineScramblerTest, DataLinesOfOneToSixteenBytesComeBack) {
    LineScrambler scrambler(2);
    std::mt19937 random(3);
    std::string scrambled, plain;
    for (int round = 0; round < 200; ++round) {
        // The size runs through 1 to 16 again and again, so 200 rounds try each size at least 12
        // times.
        std::vector<std::uint8_t> bytes(1 + round % 16);
        for (auto& b : bytes)
            b = static_cast<std::uint8_t>(random());
        scrambler.ScrambleDataLine(scrambled, bytes.data(), static_cast<int>(bytes.size()));
        ASSERT_EQ(scrambled[0], ':');
        EXPECT_EQ(scrambled.size(), 1 + 2 * bytes.size() + 8);
        ASSERT_TRUE(UnscrambleLine(scrambled, plain));
        EXPECT_EQ(plain, AsItems(bytes));
        std::vector<std::uint8_t> read;
        ASSERT_TRUE(UnscrambleDataLine(scrambled, read));
        EXPECT_EQ(read, bytes);
    }
}

TEST(LineScramblerTest, TheLayoutCarriesKeyPositionAndSum) {
    // Every key draws a different offset, and none is the key 0 the reader refuses.
    std::set<int> offsets;
    // The counter is an int because a std::uint8_t would wrap to 0 after 255 and the loop would
    // not end.
    for (int key = 1; key < 256; ++key)
        offsets.insert(LineScrambler::KeyOffset(static_cast<std::uint8_t>(key)));
    EXPECT_EQ(offsets.size(), 255u);

    LineScrambler scrambler(5);
    const std::uint8_t bytes[] = {0x10, 0x20, 0x30};
    std::string line;
    scrambler.ScrambleDataLine(line, bytes, 3);
    // Three bytes give 1 + 6 + 8 = 15 characters, so the position sits at index 9 and the sum at
    // index 11. ParseHexDigits takes just the first two digits of the rest of the line.
    const int position = ParseHexDigits(2, line.substr(line.size() - 6));
    EXPECT_LT(position, 3);
    // The sum covers the plain bytes without the key: 0x10 + 0x20 + 0x30 = 0x60.
    EXPECT_EQ(line.substr(line.size() - 4), "0060");
    const int key = ParseHexDigits(2, line.substr(1 + 2 * position));
    EXPECT_NE(key, 0);
    // A key at position 0 takes the first pair, which pushes the first data byte from index 1 to
    // index 3.
    const int first = ParseHexDigits(2, line.substr(position == 0 ? 3 : 1));
    // The mask brings a negative difference back into byte range, since the stored byte is the
    // plain one plus the offset modulo 256.
    EXPECT_EQ((first - LineScrambler::KeyOffset(static_cast<std::uint8_t>(key))) & 0xFF, 0x10);
}

TEST(LineScramblerTest, DamagedLinesAreRefused) {
    LineScrambler scrambler(7);
    const std::uint8_t bytes[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::string line, plain;
    scrambler.ScrambleDataLine(line, bytes, 16);
    const std::size_t position = static_cast<std::size_t>(ParseHexDigits(2, line.substr(line.size() - 6)));
    // Change one digit of every byte pair in turn (the key's changes the offset of every byte).
    std::vector<std::uint8_t> bytesRead;
    // The line has 1 + 32 + 8 = 41 characters, so the loop visits indexes 1 to 33: 17 pairs, the
    // 16 bytes and the key. It stops before the position pair at index 35.
    for (std::size_t at = 1; at + 6 < line.size(); at += 2) {
        std::string damaged = line;
        damaged[at + 1] = damaged[at + 1] == '0' ? '1' : '0';
        EXPECT_FALSE(UnscrambleLine(damaged, plain)) << at;
        EXPECT_EQ(plain, "");
        EXPECT_FALSE(UnscrambleDataLine(damaged, bytesRead)) << at;
        EXPECT_TRUE(bytesRead.empty());
    }
    std::string badSum = line;
    // The bytes 1 to 16 add up to 136, or 0x88, so the sum "0088" becomes "0080" while the data
    // stays intact.
    badSum.back() = badSum.back() == '0' ? '1' : '0';
    EXPECT_FALSE(UnscrambleLine(badSum, plain));
    std::string zeroKey = line;
    zeroKey.replace(1 + 2 * position, 2, "00");
    EXPECT_FALSE(UnscrambleLine(zeroKey, plain));
    std::string notHex = line;
    notHex[3] = 'G';
    EXPECT_FALSE(UnscrambleLine(notHex, plain));
}

TEST(LineScramblerTest, ShortLinesAndPositionsPastTheBytes) {
    std::string plain = "left over";
    const struct {
        const char* line;
        bool read;
    } cases[] = {
        {":12345678", false}, // a data line needs more than 8 characters after ":"
        {"1234567", false},   // a header line more than 7
        {"", false},
        {":", false},
        {"0102030000", true},    // header of one byte, position 03 >= 1: read, no text
        {":AB0102030000", true}, // data line, position 03 >= 2
        {"01020Z0003", true},    // position not hexadecimal
        {"010203000Z", true},    // sum not hexadecimal
    };
    ASSERT_EQ(std::size(cases), 8u);
    for (const auto& c : cases) {
        EXPECT_EQ(UnscrambleLine(c.line, plain), c.read) << c.line;
        EXPECT_EQ(plain, "") << c.line;
        // The data file reader takes a data line's bytes without their text, by the same verdict.
        std::vector<std::uint8_t> bytes = {1};
        // For the empty line this reads the terminating zero, so it counts as a header line. The
        // byte reader must refuse header lines even where UnscrambleLine accepts them.
        const bool dataLine = c.line[0] == ':';
        EXPECT_EQ(UnscrambleDataLine(c.line, bytes), dataLine && c.read) << c.line;
        EXPECT_TRUE(bytes.empty()) << c.line;
    }
}

TEST(LineScramblerTest, ParseHexDigits) {
    // Text beyond the requested digits is ignored, and text that ends early is parsed as far as it
    // goes. Only a wrong character gives -1, so a result of 0 may also mean that there were no
    // digits, and a caller who cares must check the length first.
    EXPECT_EQ(ParseHexDigits(2, "fF"), 255);
    EXPECT_EQ(ParseHexDigits(4, "0A1b99"), 0x0A1B);
    EXPECT_EQ(ParseHexDigits(2, "1G"), -1);
    EXPECT_EQ(ParseHexDigits(4, "12"), 0x12);
    EXPECT_EQ(ParseHexDigits(2, ""), 0);
}

} // namespace
