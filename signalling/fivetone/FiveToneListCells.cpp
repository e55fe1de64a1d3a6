/*
 * Converts a 5-tone code between its three forms: the bytes in the radio image, an array of eight
 * digit bytes, and the text of a list cell. Reading and writing go through the digit field one
 * byte at a time, while formatting and parsing touch only the plain bytes. The key filters judge
 * characters with the same digit test as the parser, so the code editor lets through just what the
 * parser accepts.
 */
#include "signalling/fivetone/FiveToneListCells.h"

#include "platform/sys/core/TextUtil.h"
#include "ui/edits/HEditQVTag.h"

#include <cctype>

namespace {

// The digit value of 0-9, A-E or a-e; -1 for any other character.
int DigitValue(char c) {
    const int upper = std::toupper(static_cast<unsigned char>(c));
    if (upper >= '0' && upper <= '9')
        return upper - '0';
    // The range stops at E, so "F" falls through to -1 although it is hexadecimal; "b" is raised
    // to "B" and gives 11.
    if (upper >= 'A' && upper <= 'E')
        return upper - 'A' + 10;
    return -1;
}

} // namespace

FiveToneCode ReadFiveToneCode(const DirectField& digits, const RadioDataImage* image, int record) {
    FiveToneCode code{};
    for (int k = 0; k < kFiveToneCodeDigits; ++k)
        code[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(ReadStoredField(
            digits, image->bytes, static_cast<std::uint32_t>(record), static_cast<std::uint32_t>(k)));
    return code;
}

void WriteFiveToneCode(const DirectField& digits, RadioDataImage* image, int record,
                       const FiveToneCode& code) {
    for (int k = 0; k < kFiveToneCodeDigits; ++k)
        WriteStoredField(digits, image->bytes, code[static_cast<std::size_t>(k)],
                         static_cast<std::uint32_t>(record), static_cast<std::uint32_t>(k));
}

std::string FiveToneCodeText(const std::uint8_t* digits) {
    int length = 0;
    while (length < kFiveToneCodeDigits && digits[length] != kFiveToneNoDigit)
        ++length;
    // Without this exit an empty code would print as "0", because the format writes a zero even at
    // width 0.
    if (length == 0)
        return {};
    // Summed by place value, so a byte above 15 (never stored here) carries
    // into the digit before it.
    unsigned long long value = 0;
    for (int i = 0; i < length; ++i)
        value = value * 16 + digits[i];
    // The width restores leading zeros: digits 0, 1, 10 sum to 26, hexadecimal 1A, and print as
    // "01A".
    return FormatString("%0*llX", length, value);
}

bool ParseFiveToneCode(const std::string& text, std::uint8_t* digits) {
    if (text.size() > static_cast<std::size_t>(kFiveToneCodeDigits))
        return false;
    std::uint8_t parsed[kFiveToneCodeDigits];
    for (int i = 0; i < kFiveToneCodeDigits; ++i) {
        // Places past the end of the text take 0xFF, which as an int is 255 and so passes the test
        // for negative values; an empty text thus stores eight end marks and succeeds.
        const int value = i < static_cast<int>(text.size()) ? DigitValue(text[static_cast<std::size_t>(i)])
                                                            : kFiveToneNoDigit;
        if (value < 0) {
            for (int k = 0; k < kFiveToneCodeDigits; ++k)
                digits[k] = kFiveToneNoDigit;
            return true;
        }
        parsed[i] = static_cast<std::uint8_t>(value);
    }
    for (int i = 0; i < kFiveToneCodeDigits; ++i)
        digits[i] = parsed[i];
    return true;
}

short FilterFiveToneCodeKey(short key) {
    // Checked before the cast to char, which could otherwise cut a larger key down to a valid
    // digit.
    if (key < 0 || key > 0x7F)
        return 0;
    const int value = DigitValue(static_cast<char>(key));
    return value < 0 ? short{0} : static_cast<short>(std::toupper(key));
}

short FilterFiveToneListKey(long column, short key) {
    if (column == kFiveToneCodeColumn)
        return FilterFiveToneCodeKey(key);
    if (column == kFiveToneTagColumn)
        return static_cast<short>(HEditQVTag::FilterTagChar(static_cast<UINT>(key)));
    return key;
}
