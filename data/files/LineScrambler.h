#pragma once
// The line scrambling of .H730 and .f730 files. Each line becomes hexadecimal
// digits: its bytes, each raised by an offset that a random key byte selects,
// with the key inserted before the byte at a random position, followed by the
// position (two digits) and the 16-bit sum of the plain bytes (four digits).
// A data line is scrambled as its byte values and starts with ":"; a header
// line is scrambled as its characters. The sum lets the reader drop a
// damaged line. The firmware writer's containers (.zu7) carry their image
// records in the same form, read by the same reader.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

class LineScrambler {
public:
    // One scrambler a file: a seed from the millisecond clock and the
    // system's random source, so files written in the same millisecond differ.
    LineScrambler();
    explicit LineScrambler(std::uint32_t seed);

    void ScrambleTextLine(std::string& out, std::string_view plain);
    // count 1-16 bytes.
    void ScrambleDataLine(std::string& out, const std::uint8_t* bytes, int count);
    // The same lines added to the end of out (a whole file's text).
    void AppendTextLine(std::string& out, std::string_view plain);
    void AppendDataLine(std::string& out, const std::uint8_t* bytes, int count);

    // The offset a key selects; keys are 1-255 (0 is refused by the reader).
    static std::uint8_t KeyOffset(std::uint8_t key);

private:
    void Scramble(std::string& out, const std::uint8_t* bytes, std::size_t count);

    std::mt19937 m_random;
};

// What reading the pairs of one scrambled line found.
enum class ScrambledLineCheck {
    Intact,   // every pair read and the plain bytes add up to the sum
    Unplaced, // the position or the sum is not hexadecimal, or the position lies past the bytes
    BadKey,   // the key pair is not hexadecimal or is 0
    BadPair,  // a byte pair is not hexadecimal
    BadSum,   // the plain bytes do not add up to the sum
};

// The frame of a scrambled line's digits (the line without its ":"): the
// byte pairs with the key pair standing in front of byte p, then p (two
// digits) and the 16-bit sum of the plain bytes (four digits); a digits
// hold a / 2 - 4 bytes.
struct ScrambledLineFrame {
    std::size_t count = 0;
    std::size_t position = 0;
    unsigned sum = 0;
};
// Nothing when the line is Unplaced.
std::optional<ScrambledLineFrame> ReadScrambledLineFrame(std::string_view digits);
// Bytes the digits hold by their length (0 or less for a line too short).
int ScrambledByteCount(std::size_t digits);

// The two hexadecimal digits at the index (either case), or -1.
int HexPairAt(std::string_view text, std::size_t at);

// The one reader of the scrambled line form, shared by the data files and
// the firmware containers: hands each plain byte to visit in order, as it
// is read (a line that turns out bad has then given the bytes before the
// fault). An odd key is added to every byte, an even one taken away.
template <typename Visit> ScrambledLineCheck UnscrambleBytes(std::string_view digits, Visit visit) {
    const std::optional<ScrambledLineFrame> frame = ReadScrambledLineFrame(digits);
    if (!frame)
        return ScrambledLineCheck::Unplaced;
    const int key = HexPairAt(digits, 2 * frame->position);
    if (key <= 0)
        return ScrambledLineCheck::BadKey;
    const std::uint8_t offset = LineScrambler::KeyOffset(static_cast<std::uint8_t>(key));
    unsigned total = 0;
    // Byte i stands at 2i, after the key's two digits from byte p on.
    for (std::size_t i = 0; i < frame->count; ++i) {
        const int scrambled = HexPairAt(digits, 2 * i + (i >= frame->position ? 2 : 0));
        if (scrambled < 0)
            return ScrambledLineCheck::BadPair;
        const auto plain = static_cast<std::uint8_t>(scrambled - offset);
        total += plain;
        visit(plain);
    }
    return (total & 0xFFFF) == frame->sum ? ScrambledLineCheck::Intact : ScrambledLineCheck::BadSum;
}

// Reads a scrambled data line (one that starts with ":") straight into its
// bytes, with the verdict of UnscrambleLine: a line that counts as read
// without text gives no bytes. False, and no bytes, for a refused line or
// one that is not a data line.
bool UnscrambleDataLine(std::string_view line, std::vector<std::uint8_t>& bytes);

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
