/*
 * Answers yes-or-no questions about a radio from bytes at fixed offsets in its memory image, and
 * copies the destination code from one image to another. Most checks find their data type's block
 * by id, so the caller must have filled that block in the image first; a typed password is turned
 * into digits and then compared like a stored one.
 */
#include "serial/protocol/RadioIdentityChecks.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "data/radio/RadioBand.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/TextUtil.h"

namespace {

constexpr std::uint8_t kFirmwareMarker = ':';
constexpr std::size_t kFirmwareMarkerAt = 4;
constexpr std::size_t kFirmwareMarkerEndAt = 5;
constexpr std::size_t kProductKindAt = 0;
constexpr std::size_t kModelCodeAt = 2;
constexpr std::uint16_t kModelCode = 0x0482;
constexpr std::size_t kPasswordFlagAt = 0;
constexpr std::uint8_t kPasswordFlagBit = 0x04;
constexpr std::size_t kPasswordDigitsAt = 4;
constexpr int kLargestDigit = 15;
// Counted from the start of the whole image, not from a data type's block.
constexpr std::size_t kWriteEndMarkerOffset = 204922;
constexpr std::uint16_t kWriteEndMarker = 0x5AA5;

const std::uint8_t* Block(std::uint16_t id, const RadioDataImage* image) {
    return GetDataAddr(id, image);
}

std::uint16_t WordLE(const std::uint8_t* bytes) {
    // Low byte first: the bytes 0x82, 0x04 give 0x0482.
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

} // namespace

bool HasFirmwareMarker(const RadioDataImage* image) {
    const std::uint8_t* block = Block(kFirmwareArmId, image);
    return block[kFirmwareMarkerAt] == kFirmwareMarker && block[kFirmwareMarkerEndAt] == 0;
}

bool IsFamilyProduct(const RadioDataImage* image) {
    return Block(kFirmwareArmId, image)[kFirmwareMarkerAt] == kFirmwareMarker && CheckProductInfo(image);
}

bool HasFirmwareEndByte(const RadioDataImage* image) {
    return Block(kFirmwareArmId, image)[kFirmwareMarkerEndAt] == 0;
}

bool CheckProductInfo(const RadioDataImage* image) {
    const std::uint8_t* block = Block(kProductInfoId, image);
    const std::uint8_t kind = block[kProductKindAt];
    return kind != 2 && kind != 3 && WordLE(block + kModelCodeAt) == kModelCode;
}

bool ProductTypeMatches(const RadioDataImage* a, const RadioDataImage* b) {
    return GetRadioInfoBandType(a) == GetRadioInfoBandType(b) &&
           GetRadioInfoFrequencyType(a) == GetRadioInfoFrequencyType(b);
}

bool BandRangeWithin(const RadioDataImage* a, const RadioDataImage* b) {
    // Both limits are inclusive, so equal bands pass. The order of the arguments matters: 400-430
    // lies within 400-470, but not the other way round.
    return GetRadioInfoMinFrequency(b) <= GetRadioInfoMinFrequency(a) &&
           GetRadioInfoMaxFrequency(a) <= GetRadioInfoMaxFrequency(b);
}

bool HasWriteEndMarker(const RadioDataImage* image) {
    return WordLE(image->bytes + kWriteEndMarkerOffset) == kWriteEndMarker;
}

void CopyDestinationCode(RadioDataImage* target, const RadioDataImage* source) {
    // Tests whether a code is present, not its value, so a code of 0 is copied too.
    if (const std::optional<std::uint8_t> code = GetDestinationCode(source))
        SetDestinationCode(target, *code);
}

bool IsPasswordSet(const RadioDataImage* image) {
    return (Block(kPasswordId, image)[kPasswordFlagAt] & kPasswordFlagBit) != 0;
}

bool IsPasswordEqual(const RadioPasswordDigits& stored, const RadioDataImage* image) {
    const std::uint8_t* digits = Block(kPasswordId, image) + kPasswordDigitsAt;
    for (std::size_t i = 0; i < kRadioPasswordDigits; ++i) {
        // The radio keeps one digit per byte. Without the range check, a stored 255 would match a
        // radio byte of 0xFF.
        if (stored[i] < 0 || stored[i] > kLargestDigit || stored[i] != digits[i])
            return false;
    }
    return true;
}

bool IsPasswordEntryEqual(const std::string& entry, const RadioDataImage* image) {
    // Must come before the loop, which indexes the text up to the sixth character.
    if (entry.size() != kRadioPasswordDigits)
        return false;
    RadioPasswordDigits typed{};
    for (std::size_t i = 0; i < kRadioPasswordDigits; ++i) {
        // "12aB0F" becomes 1, 2, 10, 11, 0, 15; a negative value marks a character that is no
        // hexadecimal digit.
        typed[i] = HexDigitValue(entry[i]);
        if (typed[i] < 0)
            return false;
    }
    return IsPasswordEqual(typed, image);
}
