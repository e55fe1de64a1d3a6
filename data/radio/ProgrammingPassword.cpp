/*
 * Converts the programming password between text and the digit bytes in the image, and switches
 * cloning off where a password rules it out. ParseProgrammingPassword does the checking;
 * WriteProgrammingPassword stores the digits it is given without a range check.
 */
#include "data/radio/ProgrammingPassword.h"

#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/EmergencyFields.h"

namespace {

constexpr std::size_t kFirstDigitOffset = 122020;
constexpr std::uint8_t kLargestDigit = 15;
// The field is inverted: 0 means that cloning is allowed.
constexpr std::uint32_t kCloneEnabled = 0;
constexpr std::uint32_t kCloneDisabled = 1;
constexpr char kHexDigits[] = "0123456789ABCDEF";

// Returns -1 for any other character, so that 0 remains a valid digit; 'b' and 'B' both give 11.
int HexValue(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

} // namespace

std::string ReadProgrammingPasswordText(const RadioDataImage* image) {
    std::string text;
    for (std::size_t i = 0; i < ProgrammingPasswordDigits{}.size(); ++i) {
        const std::uint8_t digit = image->bytes[kFirstDigitOffset + i];
        // One byte above 15 voids the whole text, so a partial password is not returned.
        if (digit > kLargestDigit)
            return {};
        text += kHexDigits[digit];
    }
    return text;
}

std::optional<ProgrammingPasswordDigits> ParseProgrammingPassword(const std::string& text) {
    ProgrammingPasswordDigits digits{};
    if (text.size() != digits.size())
        return std::nullopt;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int value = HexValue(text[i]);
        if (value < 0)
            return std::nullopt;
        digits[i] = static_cast<std::uint8_t>(value);
    }
    return digits;
}

void WriteProgrammingPassword(RadioDataImage* image, const ProgrammingPasswordDigits& digits) {
    for (std::size_t i = 0; i < digits.size(); ++i)
        image->bytes[kFirstDigitOffset + i] = digits[i];
}

bool ProgrammingPasswordOn(const RadioDataImage* image) {
    return GetPasswordProgrammingPassword(image) != 0;
}

bool TurnCloneOffUnderPassword(RadioDataImage* image, bool passwordOn) {
    if (!passwordOn || GetCommonRadioToRadioClone(image) != kCloneEnabled)
        return false;
    SetCommonRadioToRadioClone(image, kCloneDisabled);
    return true;
}
