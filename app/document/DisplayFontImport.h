#pragma once
// The display-font import: a font file (.hz or .zf) becomes the radio's font
// file (.t374) beside it, every byte written as two Hamming(7,4) code words,
// the high nibble's first. The radio's font area takes at most 669,184 bytes
// of source; a larger file is refused rather than cut.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class CWnd;

constexpr std::size_t kDisplayFontMaxSize = 669184; // 0xA3600

// The systematic code word d3 d2 d1 d0 p2 p1 p0 of the nibble (bits 6-0).
std::uint8_t HammingCodeWord(unsigned nibble);
// Two code words for every byte.
std::string EncodeDisplayFont(std::string_view source);
// The source's folder and base name with ".t374".
std::string DisplayFontTargetPath(const std::string& source);

enum class FontImportResult { Written, TooLarge, ReadFailed, WriteFailed };
// Converts the file; the target is replaced whole or left as it was.
FontImportResult ConvertDisplayFontFile(const std::string& source);

// Lets the user choose the font file (starting in the program folder),
// converts it and tells a failure. Nothing happens on Cancel.
void ImportDisplayFont(CWnd* owner);
