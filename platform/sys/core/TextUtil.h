#pragma once
// Small ASCII text helpers with the case rules of the platform the program
// was designed for (names compared without regard to case).
#include <string>
#include <string_view>

std::string TrimBlanks(std::string_view text);
// The same part of the text, without a copy.
std::string_view TrimBlanksView(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
// The value of a hexadecimal digit (either case); -1 for any other character.
int HexDigitValue(char c);
// printf into a std::string.
std::string FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
