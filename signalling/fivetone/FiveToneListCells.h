#pragma once
// The code cell the 5-tone encode and decode lists share: up to eight
// hexadecimal digits 0-E, one per byte, most significant first; 0xFF marks
// the end of a shorter code. "F" is never a digit: the radio reserves it.
#include "data/fields/DirectField.h"
#include "data/image/RadioDataImage.h"

#include <array>
#include <cstdint>
#include <string>

constexpr int kFiveToneCodeDigits = 8;
constexpr std::uint8_t kFiveToneNoDigit = 0xFF;

using FiveToneCode = std::array<std::uint8_t, kFiveToneCodeDigits>;

// A record's code as its list keeps it: digits is the list's digit field,
// one row per record and a digit per inner row.
FiveToneCode ReadFiveToneCode(const DirectField& digits, const RadioDataImage* image, int record);
void WriteFiveToneCode(const DirectField& digits, RadioDataImage* image, int record,
                       const FiveToneCode& code);

// The digits before the first 0xFF read as one number, written in upper
// case with as many places as there are digits (so leading zeros stay).
std::string FiveToneCodeText(const std::uint8_t* digits);

// The digits a cell text stores. A text with any character other than 0-9,
// A-E or a-e is no code: every byte becomes 0xFF. A text longer than the
// record holds is refused: false, and digits are left alone.
bool ParseFiveToneCode(const std::string& text, std::uint8_t* digits);

// The key filter of the code editor: a digit passes, a lower-case letter is
// upper-cased, anything else (an "F" too) becomes 0.
short FilterFiveToneCodeKey(short key);

// The columns both lists edit as text: the code and the name.
constexpr long kFiveToneCodeColumn = 1;
constexpr long kFiveToneTagColumn = 2;
// A key typed into the editor of a list's text column: the code filter in
// the code column, the tag-character rule in the name column.
short FilterFiveToneListKey(long column, short key);
