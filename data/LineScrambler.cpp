/*
 * Turns bytes into a line of hex text and back. Each byte is shifted by an offset derived from a
 * random key, the key itself is put before one randomly picked byte, and the line ends in that
 * position and the low 16 bits of the byte sum. UnscrambleLine finds the key through the position,
 * undoes the shift and checks the sum. A leading colon marks a data line, which decodes to 0x
 * items rather than raw text, so both directions must agree on this layout.
 */
#include "data/LineScrambler.h"

#include "platform/sys/Clock.h"

#include <vector>

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr std::size_t kHeaderMinimum = 8;   // a header line needs more than 7 characters
constexpr std::size_t kDataMinimum = 9;     // a data line more than 8 after its ":"
constexpr std::size_t kPositionFromEnd = 6; // position digits, then four sum digits

void AppendHexByte(std::string& out, unsigned value) {
    out += kHexDigits[(value >> 4) & 0xF];
    out += kHexDigits[value & 0xF];
}

void AppendDataItem(std::string& out, unsigned value) {
    out += "0x";
    AppendHexByte(out, value);
    out += ',';
}

} // namespace

LineScrambler::LineScrambler() : LineScrambler(timeGetTime() ^ std::random_device{}()) {}

LineScrambler::LineScrambler(std::uint32_t seed) : m_random(seed) {}

std::uint8_t LineScrambler::KeyOffset(std::uint8_t key) {
    // An odd multiplier makes every key select a different offset.
    return static_cast<std::uint8_t>(key * 167 + 59);
}

void LineScrambler::Scramble(std::string& out, const std::uint8_t* bytes, std::size_t count) {
    if (count == 0)
        return;
    // Zero is never drawn, because UnscrambleLine rejects a key of 0.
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

// A text shorter than count gives the value of the digits it has, and one bad digit gives -1 for
// the whole; 1F gives 1 * 16 + 15 = 31.
int ParseHexDigits(int count, std::string_view text) {
    int value = 0;
    for (int i = 0; i < count && static_cast<std::size_t>(i) < text.size(); ++i) {
        const char c = text[static_cast<std::size_t>(i)];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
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
    // The minimum also keeps the subtraction of kPositionFromEnd below from wrapping around.
    if (line.size() < (dataLine ? kDataMinimum : kHeaderMinimum))
        return false;

    const std::size_t length = line.size();
    const int position = ParseHexDigits(2, line.substr(length - kPositionFromEnd));
    const int sum = ParseHexDigits(4, line.substr(length - 4));
    // Key, position and sum take 8 characters and each byte 2, so 10 characters hold 10 / 2 - 4 =
    // 1 byte.
    const int count = static_cast<int>(length / 2) - 4;
    if (position < 0 || sum < 0 || position >= count)
        return true;

    // The key stands before byte p, so every byte is read before any is decoded.
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(count));
    int key = 0;
    std::size_t at = 0;
    auto nextPair = [&] {
        int value = ParseHexDigits(2, line.substr(at));
        at += 2;
        return value;
    };
    for (int i = 0; i < count; ++i) {
        if (i == position && (key = nextPair()) <= 0)
            return false;
        const int value = nextPair();
        if (value < 0)
            return false;
        raw[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value);
    }

    const std::uint8_t offset = LineScrambler::KeyOffset(static_cast<std::uint8_t>(key));
    std::string plain;
    plain.reserve(raw.size() * (dataLine ? 5 : 1));
    unsigned total = 0;
    for (std::uint8_t scrambled : raw) {
        // The narrowing undoes the wrap of the addition: 0x23 - 226 is -191, which becomes 65, or
        // 0x41.
        const auto value = static_cast<std::uint8_t>(scrambled - offset);
        total += value;
        if (dataLine)
            AppendDataItem(plain, value);
        else
            plain += static_cast<char>(value);
    }
    if ((total & 0xFFFF) != static_cast<unsigned>(sum))
        return false;
    out = std::move(plain);
    return true;
}
