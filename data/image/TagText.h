#pragma once
// Tag names between the radio's bytes and the fixed-width texts the screens
// show, coded through the tag-character rule in force.
#include <cstdint>
#include <string>

constexpr int kTagTextBytes = 32;

// The text of min(count, width) radio bytes, cut or padded with blanks to
// exactly width characters.
std::string PadText(int count, const std::uint8_t* bytes, int width);

// A name nobody typed: empty or blanks only. A record without a tag of its
// own is given none for it.
bool IsBlankTagText(const std::string& text);

// Codes a text of up to 32 characters into the radio's tag bytes, one byte
// per character, into the first bytes of output (32 bytes). A longer text fills all 32
// output bytes with 0xFF (a blank tag) and returns false.
bool EncodeTagText(const std::string& text, std::uint8_t* output);
