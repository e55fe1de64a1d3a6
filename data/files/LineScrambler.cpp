#include "data/files/LineScrambler.h"

#include "platform/sys/devices/Clock.h"

#include <algorithm>
#include <array>

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
// Value of every character as a hexadecimal digit, -1 for the others.
constexpr auto kHexValue = [] {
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

void AppendHexByte(std::string& out, unsigned value) {
    out += kHexDigits[(value >> 4) & 0xF];
    out += kHexDigits[value & 0xF];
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

// The two hexadecimal digits at the index, or -1.
int HexPair(std::string_view text, std::size_t at) {
    return ParseHexDigits(2, text.substr(at));
}

} // namespace

LineScrambler::LineScrambler() : LineScrambler(timeGetTime() ^ std::random_device{}()) {}

LineScrambler::LineScrambler(std::uint32_t seed) : m_random(seed) {}

std::uint8_t LineScrambler::KeyOffset(std::uint8_t key) {
    // The firmware writer reads the fixed-data files of both programs by
    // adding an odd key to each byte and taking an even one away, so the
    // scrambled byte is the plain one less an odd key or plus an even one.
    return static_cast<std::uint8_t>(key % 2 != 0 ? 256 - key : key);
}

void LineScrambler::Scramble(std::string& out, const std::uint8_t* bytes, std::size_t count) {
    if (count == 0)
        return;
    const auto key = static_cast<std::uint8_t>(std::uniform_int_distribution<unsigned>(1, 255)(m_random));
    const std::size_t position = m_random() % count;
    const std::uint8_t offset = KeyOffset(key);
    unsigned sum = 0;
    out.reserve(out.size() + 2 * count + 8);
    for (std::size_t i = 0; i < count; ++i) {
        if (i == position)
            AppendHexByte(out, key);
        AppendHexByte(out, static_cast<std::uint8_t>(bytes[i] + offset));
        sum += bytes[i];
    }
    AppendHexByte(out, static_cast<unsigned>(position));
    AppendHexByte(out, (sum >> 8) & 0xFF);
    AppendHexByte(out, sum & 0xFF);
}

void LineScrambler::ScrambleTextLine(std::string& out, std::string_view plain) {
    out.clear();
    Scramble(out, reinterpret_cast<const std::uint8_t*>(plain.data()), plain.size());
}

void LineScrambler::ScrambleDataLine(std::string& out, const std::uint8_t* bytes, int count) {
    out.clear();
    out += ':';
    Scramble(out, bytes, count > 0 ? static_cast<std::size_t>(count) : 0);
}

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

bool UnscrambleLine(std::string_view line, std::string& out) {
    out.clear();
    const bool dataLine = !line.empty() && line[0] == ':';
    if (dataLine)
        line.remove_prefix(1);
    if (line.size() < (dataLine ? kDataMinimum : kHeaderMinimum))
        return false;

    const std::size_t length = line.size();
    const int position = ParseHexDigits(2, line.substr(length - kPositionFromEnd));
    const int sum = ParseHexDigits(4, line.substr(length - 4));
    const int count = static_cast<int>(length / 2) - 4;
    if (position < 0 || sum < 0 || position >= count)
        return true;

    // Byte i stands at 2i, after the key's two digits from byte p on.
    const auto p = static_cast<std::size_t>(position);
    const int key = HexPair(line, 2 * p);
    if (key <= 0)
        return false;
    const std::uint8_t offset = LineScrambler::KeyOffset(static_cast<std::uint8_t>(key));
    out.resize(static_cast<std::size_t>(count) * (dataLine ? kDataItemSize : 1));
    char* write = out.data();
    unsigned total = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        const int scrambled = HexPair(line, 2 * i + (i >= p ? 2 : 0));
        if (scrambled < 0) {
            out.clear();
            return false;
        }
        const auto value = static_cast<std::uint8_t>(scrambled - offset);
        total += value;
        write = dataLine ? WriteDataItem(write, value) : (*write = static_cast<char>(value), write + 1);
    }
    if ((total & 0xFFFF) != static_cast<unsigned>(sum)) {
        out.clear();
        return false;
    }
    return true;
}
