/*
 * Turns lines into scrambled hexadecimal digits and back. Writing goes through Scramble, which
 * draws a key and a position from the object's random generator and appends the digits to the
 * caller's string. Reading needs no object: the line's frame is found from its end,
 * UnscrambleBytes hands over the plain bytes, and the two Unscramble functions here turn its
 * verdict into true or false. Both directions take their offset from KeyOffset, so a change there
 * affects writer and reader together.
 */
#include "data/files/LineScrambler.h"

#include "platform/sys/devices/Clock.h"

#include <algorithm>
#include <array>

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
// Value of every character as a hexadecimal digit, -1 for the others.
constexpr auto kHexValue = [] {
    // The table has 256 entries so that a character cast to unsigned char is a valid index;
    // without the cast a signed char could give a negative one.
    std::array<std::int8_t, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(c >= '0' && c <= '9'   ? c - '0'
                                                                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                                                             : -1);
    return table;
}();
constexpr std::size_t kHeaderMinimum = 8;   // a header line needs more than 7 characters
constexpr std::size_t kDataMinimum = 9;     // a data line more than 8 after its ":"
constexpr std::size_t kPositionFromEnd = 6; // position digits, then four sum digits
constexpr std::size_t kSumDigits = 4;
constexpr std::size_t kFrameBytes = 4; // the key, the position and the two bytes of the sum

// Writes the low eight bits of value, high digit first, and returns the place after them; no
// terminator is added.
char* PutHexByte(char* at, unsigned value) {
    at[0] = kHexDigits[(value >> 4) & 0xF];
    at[1] = kHexDigits[value & 0xF];
    return at + 2;
}

constexpr std::size_t kDataItemSize = 5; // "0x%02X,"

char* WriteDataItem(char* at, std::uint8_t value) {
    at[0] = '0';
    at[1] = 'x';
    at[2] = kHexDigits[value >> 4];
    at[3] = kHexDigits[value & 0xF];
    at[4] = ',';
    return at + kDataItemSize;
}

} // namespace

LineScrambler::LineScrambler() : LineScrambler(timeGetTime() ^ std::random_device{}()) {}

LineScrambler::LineScrambler(std::uint32_t seed) : m_random(seed) {}

// Key 3 gives 253, and adding 253 modulo 256 takes 3 away; key 4 gives 4. Plain 10 under key 3
// becomes 7, and the reader's 7 - 253 wraps back to 10.
std::uint8_t LineScrambler::KeyOffset(std::uint8_t key) {
    // The firmware writer reads the fixed-data files of both programs by
    // adding an odd key to each byte and taking an even one away, so the
    // scrambled byte is the plain one less an odd key or plus an even one.
    return static_cast<std::uint8_t>(key % 2 != 0 ? 256 - key : key);
}

// Bytes 01 02 with key 3 at position 1 become FE 03 FF 01 0003. The position has only two digits,
// so count must not exceed 256, and bytes must not point into out, whose storage the resize may
// move.
void LineScrambler::Scramble(std::string& out, const std::uint8_t* bytes, std::size_t count) {
    if (count == 0)
        return;
    // The key is drawn before the position; swapping the draws would change the output for a fixed
    // seed.
    const auto key = static_cast<std::uint8_t>(std::uniform_int_distribution<unsigned>(1, 255)(m_random));
    const std::size_t position = m_random() % count;
    const std::uint8_t offset = KeyOffset(key);
    // Written in place: a file holds tens of thousands of these lines.
    const std::size_t start = out.size();
    // Two digits for each plain byte and for the four frame bytes: 16 bytes take 40 digits.
    out.resize(start + 2 * (count + kFrameBytes));
    char* at = out.data() + start;
    unsigned sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The position is below count, so the key is written exactly once.
        if (i == position)
            at = PutHexByte(at, key);
        at = PutHexByte(at, static_cast<std::uint8_t>(bytes[i] + offset));
        sum += bytes[i];
    }
    at = PutHexByte(at, static_cast<unsigned>(position));
    at = PutHexByte(at, (sum >> 8) & 0xFF);
    PutHexByte(at, sum & 0xFF);
}

void LineScrambler::ScrambleTextLine(std::string& out, std::string_view plain) {
    out.clear();
    AppendTextLine(out, plain);
}

void LineScrambler::ScrambleDataLine(std::string& out, const std::uint8_t* bytes, int count) {
    out.clear();
    AppendDataLine(out, bytes, count);
}

void LineScrambler::AppendTextLine(std::string& out, std::string_view plain) {
    Scramble(out, reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size());
}

// A count of 0 or less leaves a lone ":", because Scramble then adds nothing.
void LineScrambler::AppendDataLine(std::string& out, const std::uint8_t* bytes, int count) {
    out += ':';
    Scramble(out, bytes, count > 0 ? static_cast<std::size_t>(count) : 0);
}

// "1F" with a count of 4 gives 31, and an empty text or a negative count gives 0. Up to seven
// digits fit an int whatever their value.
int ParseHexDigits(int count, std::string_view text) {
    int value = 0;
    const std::size_t digits = std::min(static_cast<std::size_t>(std::max(count, 0)), text.size());
    for (std::size_t i = 0; i < digits; ++i) {
        const int digit = kHexValue[static_cast<unsigned char>(text[i])];
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

int HexPairAt(std::string_view text, std::size_t at) {
    if (at + 2 > text.size())
        return -1;
    const int high = kHexValue[static_cast<unsigned char>(text[at])];
    const int low = kHexValue[static_cast<unsigned char>(text[at + 1])];
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// The casts come before the subtraction so that a short line goes negative instead of wrapping: 6
// digits give -1.
int ScrambledByteCount(std::size_t digits) {
    return static_cast<int>(digits / 2) - static_cast<int>(kFrameBytes);
}

std::optional<ScrambledLineFrame> ReadScrambledLineFrame(std::string_view digits) {
    // Keeps the subtractions from the length below from wrapping.
    if (digits.size() < kPositionFromEnd)
        return std::nullopt;
    const int count = ScrambledByteCount(digits.size());
    const int position = HexPairAt(digits, digits.size() - kPositionFromEnd);
    const int sum = ParseHexDigits(static_cast<int>(kSumDigits), digits.substr(digits.size() - kSumDigits));
    // A count of 0 or less fails for any position, so a returned frame holds at least one byte and
    // its casts to unsigned types are sound.
    if (position < 0 || sum < 0 || position >= count)
        return std::nullopt;
    return ScrambledLineFrame{static_cast<std::size_t>(count), static_cast<std::size_t>(position),
                              static_cast<unsigned>(sum)};
}

bool UnscrambleDataLine(std::string_view line, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    if (line.empty() || line[0] != ':')
        return false;
    line.remove_prefix(1);
    if (line.size() < kDataMinimum)
        return false;
    const ScrambledLineCheck check =
        UnscrambleBytes(line, [&bytes](std::uint8_t value) { bytes.push_back(value); });
    // An Unplaced line was given up before any byte was visited, so it returns true with bytes
    // empty.
    if (check == ScrambledLineCheck::Intact || check == ScrambledLineCheck::Unplaced)
        return true;
    // Bytes are pushed as they are read, and a wrong sum shows only after the last one, so a
    // refused line has to be emptied here.
    bytes.clear();
    return false;
}

bool UnscrambleLine(std::string_view line, std::string& out) {
    out.clear();
    if (!line.empty() && line[0] == ':') {
        std::vector<std::uint8_t> bytes;
        if (!UnscrambleDataLine(line, bytes))
            return false;
        // Sized exactly for the items, each with its comma: bytes 01 02 give the ten characters
        // "0x01,0x02,".
        out.resize(bytes.size() * kDataItemSize);
        char* at = out.data();
        for (std::uint8_t value : bytes)
            at = WriteDataItem(at, value);
        return true;
    }
    if (line.size() < kHeaderMinimum)
        return false;
    const ScrambledLineCheck check =
        UnscrambleBytes(line, [&out](std::uint8_t value) { out += static_cast<char>(value); });
    if (check == ScrambledLineCheck::Intact || check == ScrambledLineCheck::Unplaced)
        return true;
    // Drops the characters already added before the fault was found.
    out.clear();
    return false;
}
