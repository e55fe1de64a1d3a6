#pragma once
// Display-font files (.t374): every byte one code word of a Hamming(7,4)
// code carrying 4 bits of font data, two code words to a data byte, the
// first giving the high 4 bits.
#include "data/files/FileSizeLimits.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zu7 {

// The bytes of a font file the writer takes; a longer file gives only these.
inline constexpr std::size_t kFontRawLimit = kFontFileBytes;

// The code word of each 4-bit value: bit 7 clear, the value in bits 6-3,
// the parity bits d0^d1^d2, d0^d1^d3 and d0^d2^d3 in bits 2-0.
constexpr std::array<std::uint8_t, 16> FontCodeWords() {
    std::array<std::uint8_t, 16> words{};
    for (unsigned v = 0; v < 16; ++v) {
        const unsigned d0 = v & 1, d1 = (v >> 1) & 1, d2 = (v >> 2) & 1, d3 = (v >> 3) & 1;
        words[v] =
            static_cast<std::uint8_t>(v << 3 | (d0 ^ d1 ^ d2) << 2 | (d0 ^ d1 ^ d3) << 1 | (d0 ^ d2 ^ d3));
    }
    return words;
}

// False when the file cannot be opened or is far larger than a font file
// can be (kFontFileMaxBytes); raw then holds its first kFontRawLimit bytes
// at most.
bool ReadFontRaw(const std::string& path, std::vector<std::uint8_t>& raw);

// The data of the code words, a byte for each two (a last odd one is
// decoded but gives no byte); false at the first byte that is no code word.
bool DecodeFontNibbles(std::vector<std::uint8_t>& destination, const std::vector<std::uint8_t>& raw);

// Reads and decodes the file and appends its data to the font array; false,
// with nothing appended, when the file cannot be read or holds a bad byte.
// bytesRead (when given) gets the count of file bytes read.
bool LoadFontFile(const std::string& path, std::vector<std::uint8_t>& font, std::size_t* bytesRead = nullptr);

} // namespace zu7
