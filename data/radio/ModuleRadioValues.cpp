/*
 * Reads and writes the radio's module number, versions and production date in the stored image.
 * The byte order differs by value: the module number is kept low byte first, the versions high
 * byte first. Nothing is cached, so a getter sees a number as soon as SetRadioModuleNumber has
 * written it.
 */
#include "data/radio/ModuleRadioValues.h"

#include "data/fields/DirectField.h"
#include "data/radio/ModuleNumberRecord.h"
#include "data/radio/RadioInformation.h"

namespace {

constexpr DirectField kModuleNumberByte = Byte(6, 119241).Rows(1, 3);
constexpr std::int64_t kErasedModuleNumber = 0xFFFFFF;

constexpr DirectField kArmVersionByte = Byte(1, 119072).Rows(1, 4);
constexpr DirectField kDspVersionByte = Byte(2, 119088).Rows(1, 4);
constexpr DirectField kProductVersionByte = Byte(3, 119132).Rows(1, 4);

constexpr DirectField kSerialYearDigit = Bits(4, 119170, 0, 3).GetRange(0, 9).GetDefault(2);
constexpr DirectField kSerialMonth = Bits(4, 119171, 0, 3).GetRange(0, 12).GetDefault(10);
constexpr DirectField kSerialDay = Byte(4, 119172).GetRange(0, 99).GetDefault(31);

// Expects a field of four rows; bytes 1, 2, 3, 4 give 0x01020304, so versions compare correctly as
// plain numbers.
std::uint32_t BigEndianWord(const DirectField& bytes, const RadioDataImage* image) {
    std::uint32_t value = 0;
    for (std::uint32_t i = 0; i < 4; ++i)
        value = value << 8 | ReadStoredField(bytes, image->bytes, i);
    return value;
}

} // namespace

std::int32_t GetRadioModuleNumber(const RadioDataImage* image) {
    std::int32_t number = 0;
    // Bytes 0x34, 0x12, 0x00 give 0x1234. Three bytes stay below the sign bit, so the result is
    // never negative.
    for (std::uint32_t i = 0; i < 3; ++i)
        number |= static_cast<std::int32_t>(ReadStoredField(kModuleNumberByte, image->bytes, i) << (8 * i));
    return number == kErasedModuleNumber ? 0 : number;
}

void SetRadioModuleNumber(RadioDataImage* image, std::int64_t number) {
    // Leaves the stored number as it was. Without the upper limit 0xFFFFFF would read back as 0,
    // and larger numbers would lose their high bits.
    if (number < 0 || ModuleNumberTooLarge(number))
        return;
    for (std::uint32_t i = 0; i < 3; ++i)
        WriteStoredField(kModuleNumberByte, image->bytes,
                         static_cast<std::uint32_t>(number >> (8 * i)) & 0xFF, i);
}

std::uint32_t GetRadioArmVersion(const RadioDataImage* image) {
    return BigEndianWord(kArmVersionByte, image);
}

std::uint32_t GetRadioDspVersion(const RadioDataImage* image) {
    return BigEndianWord(kDspVersionByte, image);
}

std::uint32_t GetRadioProductVersion(const RadioDataImage* image) {
    return BigEndianWord(kProductVersionByte, image);
}

std::string GetRadioShortModelName(const RadioDataImage* image) {
    return FormatSerialText(image, 1);
}

std::uint32_t GetRadioProductionDate(const RadioDataImage* image) {
    const std::uint32_t digit = GetDirectField(kSerialYearDigit, image->bytes);
    // One digit covers ten years: 2 to 9 mean 2012 to 2019, 0 and 1 mean 2020 and 2021. Digit 5,
    // month 10, day 7 give 20151007, which orders by date as a plain number.
    const std::uint32_t year = digit >= 2 ? 2010 + digit : 2020 + digit;
    return year * 10000 + GetDirectField(kSerialMonth, image->bytes) * 100 +
           GetDirectField(kSerialDay, image->bytes);
}

// All three must be zero, since digit 0 alone is the year 2020. For such an image
// GetRadioProductionDate still returns 20200000, so a caller has to ask here to tell the two
// apart.
bool HasNoProductionDate(const RadioDataImage* image) {
    return GetDirectField(kSerialYearDigit, image->bytes) == 0 &&
           GetDirectField(kSerialMonth, image->bytes) == 0 && GetDirectField(kSerialDay, image->bytes) == 0;
}
