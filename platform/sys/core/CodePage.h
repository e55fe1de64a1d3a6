#pragma once
// The radio's and the settings files' texts are bytes in a Windows code page
// (1252 unless a language file says otherwise). These two functions are the
// only place where such bytes meet UTF-8, which the toolkit speaks.
#include <string>
#include <string_view>

constexpr int kDefaultCodePage = 1252;

// Bytes that the code page cannot map are kept as the Unicode character of
// the same number, so no text is ever dropped.
std::string CodePageToUtf8(std::string_view bytes, int codePage = kDefaultCodePage);
// Characters the code page lacks become '?', as the platform's default
// character would.
std::string Utf8ToCodePage(std::string_view utf8, int codePage = kDefaultCodePage);
// The converter's name of a Windows code page ("CP1252", "CP932", ...).
std::string CodePageCharsetName(int codePage);

// The code page in which the program's own texts are bytes (1252 unless the
// display language chose another). Double-byte code pages have lead bytes.
int GetSystemCodePage();
void SetSystemCodePage(int codePage);
bool IsDBCSLeadByte(unsigned char byte);

// Converts text in a named character set ("windows-1251", "Shift_JIS", ...)
// to UTF-8; false when the set is unknown or the text is not valid in it.
bool CharsetToUtf8(std::string_view bytes, const std::string& charset, std::string* utf8);
