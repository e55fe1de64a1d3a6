#pragma once
// The texts of the frequency and sub-audio cells of the channel grid, and the
// reading of such texts typed or pasted into a cell.
#include "data/channels/ChannelDATA.h"

#include <cstdint>
#include <string>

// A stored frequency as the grid shows it ("%.5f" MHz): unchanged on a radio
// without band limits or on data that lack the band rules; otherwise
// clamped to the band, and the band's lower edge when the clamped value
// steps into 406.0-406.1 MHz. Empty for a value no channel can hold
// (outside 100-555 MHz, an erased field among them).
std::string FormatChannelFrequency(const ChannelDATA& row, double storedMhz);
// The MHz value a typed text stands for, the comma read as the decimal
// point; the band's lower edge when it steps into 406.0-406.1 MHz on a radio
// with band limits (whether the data are such a radio's is decided as the
// value is stored). False, and nothing read, when the text is not one number
// as a whole.
bool ParseChannelFrequency(const ChannelDATA& row, const std::string& text, double* frequencyMhz);

// Sub-audio types: 0 none, 1 tone (code in 0.1 Hz), 2-4 DCS (octal code)
// with the polarity N, I or B (B only on the decoder).
struct SubAudioSetting {
    std::uint32_t type = 0;
    std::uint32_t code = 0;
};
// The row of the sub-audio table whose label is the text, else the row whose
// label is its first two characters; -1 when neither.
int FindSubAudioRow(const std::string& text);
// The tone after the two-character prefix, as the decoder (column 17) or the
// encoder (column 18) reads it.
SubAudioSetting ParseSubAudioText(const std::string& text, bool decoder);
// The suffix of a sub-audio text after its prefix ("67.0", "023N"); empty
// for type 0, unknown types and codes outside the type's range.
std::string SubAudioCodeText(std::uint32_t type, std::uint32_t code);
