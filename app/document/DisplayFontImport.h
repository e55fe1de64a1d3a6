#pragma once
// The display-font import: a font file (.hz or .zf) becomes the radio's font
// file (.t374) beside it, every byte written as two Hamming(7,4) code words,
// the high nibble's first. The radio's font area takes at most 669,184 bytes
// of source; a larger file is refused rather than cut.
#include "data/files/FileSizeLimits.h"
#include "data/files/HammingCode.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class CWnd;

constexpr std::size_t kDisplayFontMaxSize = kDisplayFontBytes;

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
