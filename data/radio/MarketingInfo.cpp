/*
 * Converts between fixed places in the radio image and the texts of the Marketing screen. The
 * Format functions put defaults in place of out-of-range values without changing the image.
 * StoreSerialNumber and StoreProgrammedVersion finish their checks before the first write, so a
 * refused text leaves the image as it was; StoreFirmwareVersionAt refuses nothing and fills in
 * zeros. Some fields hold BCD and others plain binary, and BcdToInt and IntToBcd convert between
 * the two.
 */
#include "data/radio/MarketingInfo.h"

#include "data/fields/settings/RadioInfoFields.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t kSerialPrefix = 119168;
constexpr std::size_t kSerialDigit = 119170;
constexpr std::size_t kSerialLetter = 119171;
constexpr std::size_t kSerialTwoDigits = 119172;
constexpr std::size_t kSerialNumber = 119174;
constexpr std::size_t kProgrammedYear = 119232;
constexpr std::size_t kProgrammedMonth = 119234;
constexpr std::size_t kProgrammedDay = 119235;
constexpr std::size_t kProgrammedMajor = 119236;
constexpr std::size_t kProgrammedMinor = 119237;
constexpr std::size_t kUpdateDataVersion = 119241;
constexpr unsigned kLargestBcdByte = 0x99;

// Low byte first: the bytes 0x34 0x12 read as 0x1234.
unsigned Word(const RadioDataImage* image, std::size_t offset) {
    return image->bytes[offset] | image->bytes[offset + 1] << 8;
}

// A value outside low..high reads as the fallback.
unsigned InRange(unsigned value, unsigned low, unsigned high, unsigned fallback) {
    return value >= low && value <= high ? value : fallback;
}

unsigned BcdByteOrZero(unsigned byte) {
    return byte > kLargestBcdByte ? 0 : byte;
}

// The hexadecimal number of the characters, or -1 when one is no hex digit.
long HexOf(const std::string& text) {
    if (text.empty())
        return -1;
    long value = 0;
    for (const char c : text) {
        // The cast matters because isxdigit is undefined for a negative char. The callers pass at
        // most four characters, so the value stays within 0xFFFF.
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return -1;
        value = value * 16 + std::strtol(std::string(1, c).c_str(), nullptr, 16);
    }
    return value;
}

std::string Format(const char* format, auto... values) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

} // namespace

std::uint32_t BcdToInt(std::uint32_t bcd) {
    std::uint32_t value = 0;
    // 0x2014 gives 4 + 10 + 0 + 2000 = 2014. A nibble above 9 counts with its full value, so 0x1F
    // gives 25.
    for (std::uint32_t power = 1; bcd != 0; bcd >>= 4, power *= 10)
        value += (bcd & 0xF) * power;
    return value;
}

std::uint32_t IntToBcd(std::uint32_t value) {
    std::uint32_t bcd = 0;
    // The shift limit stops after eight digits and drops the higher ones: 123456789 becomes
    // 0x23456789.
    for (int shift = 0; value != 0 && shift < 32; value /= 10, shift += 4)
        bcd |= (value % 10) << shift;
    return bcd;
}

bool IsBcdNumber(std::uint32_t value) {
    for (int nibble = 0; nibble < 8; ++nibble, value >>= 4)
        if ((value & 0xF) > 9)
            return false;
    return true;
}

// An erased character (0xFF) is none the radio was given: a blank.
std::string FormatSerialPrefix(const RadioDataImage* image) {
    const unsigned prefix = Word(image, kSerialPrefix);
    std::string text;
    for (const unsigned c : {prefix >> 8, prefix & 0xFF})
        text += c == 0xFF ? ' ' : static_cast<char>(c);
    return text;
}

std::string FormatSerialCode(const RadioDataImage* image) {
    // Digit and letter use the low nibble alone. An erased area gives 15, 15, 255 and 0xFFFF,
    // which are all out of range, so the code shows as 2L310000.
    const unsigned digit = InRange(image->bytes[kSerialDigit] & 0xF, 0, 9, 2);
    const unsigned letter = InRange(image->bytes[kSerialLetter] & 0xF, 0, 12, 10);
    const unsigned twoDigits = InRange(image->bytes[kSerialTwoDigits], 0, 99, 31);
    const unsigned number = InRange(Word(image, kSerialNumber), 0, 0x9999, 0);
    return Format("%X%c%02u%04X", digit, static_cast<char>('B' + letter), twoDigits, number);
}

// The letter is compared in upper case: the serial edit takes either case,
// and a lower-case letter would otherwise store as the default letter.
bool StoreSerialNumber(RadioDataImage* image, const std::string& prefix, const std::string& code) {
    if (code.size() != 8)
        return false;
    // What the image shows already: its bytes, erased ones too, stay.
    if (prefix == FormatSerialPrefix(image) && code == FormatSerialCode(image))
        return true;
    // Read as hexadecimal so that the digits become BCD nibbles directly: "0042" gives 0x0042. A
    // text like "00A2" parses too, but IsBcdNumber refuses it before anything is written.
    const long number = HexOf(code.substr(4));
    if (number < 0 || !IsBcdNumber(static_cast<std::uint32_t>(number)))
        return false;
    // A prefix shorter than two characters is filled up with 0 bytes, and characters after the
    // second are ignored.
    const auto prefixByte = [&](std::size_t i) {
        return i < prefix.size() ? static_cast<unsigned char>(prefix[i]) : 0u;
    };
    const long digit = HexOf(code.substr(0, 1));
    const long twoDigits = HexOf(code.substr(2, 2));
    const auto letter = static_cast<std::uint8_t>(std::toupper(static_cast<unsigned char>(code[1])) - 'B');
    SetSerialPrefix(image, prefixByte(0) * 256 + prefixByte(1));
    SetSerialDigit(image, digit < 0 ? 0xFF : BcdToInt(static_cast<std::uint32_t>(digit)));
    // BcdToInt leaves values below 16 unchanged, so the letters B to N keep their 0 to 12.
    SetSerialLetter(image, BcdToInt(letter));
    // This part is kept in binary: "31" parses as 0x31 and is passed on as 31, which
    // FormatSerialCode prints in decimal. Text that is not hexadecimal is passed on as 0xFF.
    SetSerialTwoDigits(image, twoDigits < 0 ? 0xFF : BcdToInt(static_cast<std::uint32_t>(twoDigits)));
    SetSerialNumber(image, static_cast<std::uint32_t>(number));
    return true;
}

std::string FormatFirmwareVersionAt(const RadioDataImage* image, std::size_t offset) {
    const std::uint8_t* b = image->bytes + offset;
    return Format("%X.%02X.%02X.%02X", BcdByteOrZero(b[0]), BcdByteOrZero(b[1]), BcdByteOrZero(b[2]),
                  BcdByteOrZero(b[3]));
}

void StoreFirmwareVersionAt(RadioDataImage* image, std::size_t offset, const std::string& text) {
    unsigned parts[4] = {0, 0, 0, 0};
    // The parts start at 0 because sscanf stops at the first mismatch: "1.05" yields 1, 5, 0 and
    // 0. Reading with %X keeps the typed digits as BCD nibbles.
    std::sscanf(text.c_str(), "%X.%X.%X.%X", &parts[0], &parts[1], &parts[2], &parts[3]);
    for (int i = 0; i < 4; ++i)
        image->bytes[offset + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(BcdByteOrZero(parts[i]));
}

std::string FormatProgrammedDate(const RadioDataImage* image) {
    // Parts fall back separately, so a month byte of 0x13 shows as 00 beside a valid year and day.
    // An erased date gives three zeros and thus the blank.
    const std::uint32_t year = BcdToInt(InRange(Word(image, kProgrammedYear), 0, 0x9999, 0));
    const std::uint32_t month = BcdToInt(InRange(image->bytes[kProgrammedMonth], 0x01, 0x12, 0));
    const std::uint32_t day = BcdToInt(InRange(image->bytes[kProgrammedDay], 0x01, 0x31, 0));
    if (year == 0 && month == 0 && day == 0)
        return " ";
    return Format("%04u/%02u/%02u", year, month, day);
}

std::string FormatProgrammedVersion(const RadioDataImage* image) {
    const std::uint32_t major = BcdToInt(BcdByteOrZero(image->bytes[kProgrammedMajor]));
    const std::uint32_t minor = BcdToInt(BcdByteOrZero(image->bytes[kProgrammedMinor]));
    const std::uint32_t hundredths = major * 100 + minor;
    return hundredths == 0 ? " " : Format("%.2f", hundredths / 100.0);
}

bool StoreProgrammedVersion(RadioDataImage* image, const std::string& text) {
    // strtod would skip leading white space, so it is refused here; this also covers the " " that
    // FormatProgrammedVersion returns for an unset version.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])))
        return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The end must be that of the whole text, which refuses "1.15a". The second test refuses "inf"
    // and "nan", which strtod accepts.
    if (end != text.c_str() + text.size() || !std::isfinite(value))
        return false;
    // Rounding is needed because 1.15 * 100 lies just below 115 in binary floating point, and
    // cutting it off would store 1.14. Negative numbers become 0.
    const long hundredths = std::max(0L, std::lround(value * 100));
    const auto major = static_cast<std::uint32_t>(hundredths / 100);
    const auto minor = static_cast<std::uint32_t>(hundredths - hundredths / 100 * 100);
    // 1.15 is stored as 0x01 and 0x15. A major of 100 becomes 0x100, above the largest BCD byte,
    // and is stored as 0.
    image->bytes[kProgrammedMajor] = static_cast<std::uint8_t>(BcdByteOrZero(IntToBcd(major)));
    image->bytes[kProgrammedMinor] = static_cast<std::uint8_t>(BcdByteOrZero(IntToBcd(minor)));
    return true;
}

std::string FormatUpdateDataVersion(const RadioDataImage* image) {
    const std::uint8_t* b = image->bytes + kUpdateDataVersion;
    // Lowest byte first: 0x10, 0x27, 0x00 read as 10000.
    const std::uint32_t version = b[0] | b[1] << 8 | b[2] << 16;
    if (version == 0 || version == 0xFFFFFF)
        return "";
    return Format("%u", version);
}
