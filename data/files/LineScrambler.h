#pragma once
// The line scrambling of .H730 and .f730 files. Each line becomes hexadecimal
// digits: its bytes, each raised by an offset that a random key byte selects,
// with the key inserted before the byte at a random position, followed by the
// position (two digits) and the 16-bit sum of the plain bytes (four digits).
// A data line is scrambled as its byte values and starts with ":"; a header
// line is scrambled as its characters. The sum lets the reader drop a
// damaged line.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

class LineScrambler {
public:
    // One scrambler a file: a seed from the millisecond clock and the
    // system's random source, so files written in the same millisecond differ.
    LineScrambler();
    explicit LineScrambler(std::uint32_t seed);

    void ScrambleTextLine(std::string& out, std::string_view plain);
    // count 1-16 bytes.
    void ScrambleDataLine(std::string& out, const std::uint8_t* bytes, int count);

    // The offset a key selects; keys are 1-255 (0 is refused by the reader).
    static std::uint8_t KeyOffset(std::uint8_t key);

private:
    void Scramble(std::string& out, const std::uint8_t* bytes, std::size_t count);

    std::mt19937 m_random;
};

// Reads a scrambled line. True when the line was read: out is then the plain
// header line, or for a data line "0x%02X," for each byte; a line whose
// position or sum is not hexadecimal, or whose position lies past its bytes,
// gives an empty text and counts as read. False for a line that is too short,
// holds a pair that is not hexadecimal, a key of 0, or a wrong sum.
bool UnscrambleLine(std::string_view line, std::string& out);

// The value of the first count characters read as hexadecimal digits (either
// case); -1 when one of them is not a hexadecimal digit; when the text ends
// sooner, the value of the digits read so far.
int ParseHexDigits(int count, std::string_view text);
