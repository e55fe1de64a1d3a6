#pragma once
// The code the radio takes its font and announcement data in: every byte as
// two Hamming(7,4) code words, the high nibble's first, so the radio can
// correct one flipped bit in each.
#include <cstdint>
#include <string>
#include <string_view>

// The systematic code word d3 d2 d1 d0 p2 p1 p0 of the nibble (bits 6-0).
std::uint8_t HammingCodeWord(unsigned nibble);
// Two code words for every byte.
std::string EncodeHammingNibbles(std::string_view source);
