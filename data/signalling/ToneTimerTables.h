#pragma once
// Values the radio's DSP needs that follow from the signalling settings and
// are never edited: the timer pairs with which it recognises the 2-tone and
// 5-tone tones, and the per-system copies of the common 5-tone settings. The
// signalling screens recompute them when they close with OK.
#include "data/image/RadioDataImage.h"

#include <cstdint>

// The DSP clock cycles of one period of a tone, less and plus the tolerance
// (per mille), each rounded half up; 0xFFFF for a result of 0 or one too
// large for 16 bits, and both 0xFFFF when there is no tone or no clock.
struct ToneTimerPair {
    std::uint32_t low;
    std::uint32_t high;
};
ToneTimerPair CalcToneTimerPair(double toneHz, std::uint32_t clockHz, std::uint32_t toleranceMille);

// The sixteen 2-tone decode tones (0.1 Hz units; 0 and 0xFFFF no tone).
void CalcTwoToneTimerTable(RadioDataImage* image);
// The 15 tones of the 16 rows of the 5-tone table (tone entries scaled by
// the 5-tone frequency scale / 10,000 to Hz).
void CalcFiveToneTimerTable(RadioDataImage* image);
// Copies the 24 common 5-tone settings into the 32 system records, unless
// the first setting (block 10 byte 0 bits 0-1) is not 0.
void CalcFiveToneCommonValues(RadioDataImage* image);
