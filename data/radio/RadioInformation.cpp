/*
 * Turns version, product and serial bytes of the image into text, and packs the date and version
 * of a write back in as BCD. Versions and product parts pass through field ranges and fall back to
 * a default, while the serial text comes straight from the raw bytes. StampProgrammingDate obtains
 * the time and program version and leaves the storing to SetProgrammingDate.
 */
#include "data/radio/RadioInformation.h"

#include "data/fields/DirectField.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/devices/WallClock.h"
#include "share/program/ProgramVersion.h"
#include "share/tables/LinkOptionTables.h"

#include <array>

namespace {

// Firmware version parts are two BCD digits each.
constexpr DirectField kArmVersionPart = Byte(1, 119072).Rows(1, 3).Range(0, 0x99).Default(0);
constexpr DirectField kDspVersionPart = Byte(2, 119088).Rows(1, 3).Range(0, 0x99).Default(0);

constexpr DirectField kProductLetter = Byte(3, 119105).Range(1, 3).Default(1);
constexpr DirectField kProductCode = Word(3, 119106);
constexpr DirectField kProductVariant = Word(3, 119108).Range(0, 409).Default(0);

constexpr std::uint32_t kSerialTextOffset = 119120;
constexpr std::size_t kSerialTextLength = 12;
constexpr std::size_t kShortSerialLength = 10;
constexpr std::size_t kShortSerialMinimum = 6;

// PC-programming information.
constexpr DirectField kProgrammingYear = Word(6, 119232).Range(0, 0x9999).Default(0);
// The limits are BCD, so 0x12 is December. The 0 of a failed conversion lies outside them but
// equals the default.
constexpr DirectField kProgrammingMonth = Byte(6, 119234).Range(0x01, 0x12).Default(0);
constexpr DirectField kProgrammingDay = Byte(6, 119235).Range(0x01, 0x31).Default(0);
constexpr DirectField kProgramVersionA = Byte(6, 119236);
constexpr DirectField kProgramVersionB = Byte(6, 119237);

// Printing BCD as hexadecimal shows its decimal digits: parts 0x01, 0x05 and 0 give "1.05".
std::string FormatVersion(const DirectField& part, const RadioDataImage* image) {
    const std::uint32_t a = GetDirectField(part, image->bytes, 0);
    const std::uint32_t b = GetDirectField(part, image->bytes, 1);
    const std::uint32_t c = GetDirectField(part, image->bytes, 2);
    return c != 0 ? FormatString("%X.%02X.%02X", a, b, c) : FormatString("%X.%02X", a, b);
}

// Two decimal digits as one BCD byte.
std::uint32_t Bcd(std::uint32_t value) {
    // 23 becomes 2 * 16 + 3 = 0x23. The value must be below 100 to fit the byte.
    return (value / 10) * 16 + value % 10;
}

std::uint32_t VersionBcd(int version) {
    return Bcd(static_cast<std::uint32_t>(version) % 100);
}

} // namespace

std::string FormatArmFirmwareVersion(const RadioDataImage* image) {
    return FormatVersion(kArmVersionPart, image);
}

std::string FormatDspFirmwareVersion(const RadioDataImage* image) {
    return FormatVersion(kDspVersionPart, image);
}

std::string FormatProductCode(const RadioDataImage* image) {
    // Code 0x730 with letter index 2 and variant 0 gives "KB730U000"; a shorter code is padded
    // with spaces, a shorter variant with zeros.
    return FormatString("KB%3X%s%03X", GetDirectField(kProductCode, image->bytes),
                        GetOptionLabel(ProductCodeLetterOptions().data(),
                                       static_cast<int>(GetDirectField(kProductLetter, image->bytes)))
                            .c_str(),
                        GetDirectField(kProductVariant, image->bytes));
}

std::string FormatSerialText(const RadioDataImage* image, int shortForm) {
    const std::size_t limit = shortForm ? kShortSerialLength : kSerialTextLength;
    std::string text;
    for (std::size_t i = 0; i < limit; ++i) {
        const auto c = static_cast<char>(image->bytes[kSerialTextOffset + i]);
        // A zero byte ends the text as well as 0xFF.
        if (c == '\xFF' || c == '\0' || (shortForm && (c == '-' || c == '_')))
            break;
        text += c;
    }
    // A serial starting "AB-" yields only two characters in short form, so the result is empty.
    if (shortForm && text.size() < kShortSerialMinimum)
        return {};
    return text;
}

int SetProgrammingDate(RadioDataImage* image, std::time_t time, int versionA, int versionB) {
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, hence the additions below.
    const bool converted = ToLocalTime(time, local) && local.tm_year + 1900 >= 0;
    const std::uint32_t year = converted ? static_cast<std::uint32_t>(local.tm_year + 1900) : 0;
    const std::uint32_t month = converted ? static_cast<std::uint32_t>(local.tm_mon + 1) : 0;
    const std::uint32_t day = converted ? static_cast<std::uint32_t>(local.tm_mday) : 0;
    // Century and year are packed separately: 2024 gives 0x20 * 256 + 0x24 = 0x2024.
    SetDirectField(kProgrammingYear, image->bytes, Bcd(year / 100 % 100) * 256 + Bcd(year % 100));
    SetDirectField(kProgrammingMonth, image->bytes, Bcd(month));
    SetDirectField(kProgrammingDay, image->bytes, Bcd(day));
    SetDirectField(kProgramVersionA, image->bytes, VersionBcd(versionA));
    SetDirectField(kProgramVersionB, image->bytes, VersionBcd(versionB));
    return 1;
}

std::span<const BlockSpan> ProgrammingInformationSetByWrite() {
    // The first span must match the fields SetProgrammingDate stores: bytes 119232 to 119237 are
    // offsets 0-5.
    static constexpr BlockSpan kSpans[] = {{0, 6}, {8, 1}};
    return kSpans;
}

int StampProgrammingDate(RadioDataImage* image) {
    int major = 0, minor = 0, third = 0;
    // Returns before anything is stored, so the old date and version stay together.
    if (!GetProgramFileVersion(&major, &minor, &third))
        return 0;
    return SetProgrammingDate(image, CurrentTime(), major, minor);
}
