/*
 * Encodes each byte as two seven-bit code words, high nibble first, so the output is twice as long
 * as the input.
 */
#include "data/files/HammingCode.h"

namespace {

unsigned DataBit(unsigned value, int bit) {
    return (value >> bit) & 1u;
}

} // namespace

std::uint8_t HammingCodeWord(unsigned nibble) {
    const unsigned d0 = DataBit(nibble, 0), d1 = DataBit(nibble, 1), d2 = DataBit(nibble, 2),
                   d3 = DataBit(nibble, 3);
    const unsigned p2 = d0 ^ d1 ^ d2;
    const unsigned p1 = d0 ^ d1 ^ d3;
    const unsigned p0 = d0 ^ d2 ^ d3;
    // Data bits fill bits 3 to 6, parity bits 0 to 2. Nibble 0xB has parities 0, 1, 0 and gives
    // 0x58 | 0x02 = 0x5A.
    return static_cast<std::uint8_t>(((nibble & 0x0Fu) << 3) | (p2 << 2) | (p1 << 1) | p0);
}

std::string EncodeHammingNibbles(std::string_view source) {
    std::string out;
    out.reserve(source.size() * 2);
    for (const char c : source) {
        const auto byte = static_cast<unsigned char>(c);
        out.push_back(static_cast<char>(HammingCodeWord(byte >> 4)));
        out.push_back(static_cast<char>(HammingCodeWord(byte & 0x0Fu)));
    }
    return out;
}
