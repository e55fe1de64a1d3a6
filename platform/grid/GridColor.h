#pragma once
// Colours as the grid's callers pass them: 0x00BBGGRR, or a system colour
// (bit 31 set, the low byte the system colour's index, such as 18 for button
// text or 17 for grey text).
#include "platform/sys/core/SystemColors.h"

#include <cstdint>

class QColor;

using GridColor = std::uint32_t;

constexpr GridColor kSystemColorFlag = 0x80000000u;
constexpr GridColor SystemColor(int index) {
    return kSystemColorFlag | static_cast<GridColor>(index);
}
constexpr GridColor RgbColor(int r, int g, int b) {
    return static_cast<GridColor>(r) | (static_cast<GridColor>(g) << 8) | (static_cast<GridColor>(b) << 16);
}

// The colour to paint with; system colours come from the application's
// palette.
QColor ToQColor(GridColor color);
