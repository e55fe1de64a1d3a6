#pragma once
// What the grid keeps for one cell. Attributes without a value of their own
// (kInherit) come from the cell's column and the grid's defaults.
#include "platform/grid/GridColor.h"

#include <cstdint>
#include <string>

struct FlexGridCell {
    static constexpr GridColor kNoColor = 0xFFFFFFFFu;
    static constexpr std::int8_t kInherit = -1;

    std::string text; // bytes in the program's code page
    GridColor back = kNoColor;
    GridColor fore = kNoColor;
    std::int8_t alignment = kInherit;
    std::int8_t pictureAlignment = kInherit;
    std::uint16_t picture = 0; // index into the grid's picture list, 0 = none
};

// Alignment codes of cells, columns and pictures: horizontal left, centre,
// right times vertical top, centre, bottom; 9 stretches a picture over the
// cell.
enum GridAlignment : int {
    kAlignLeftTop = 0,
    kAlignLeftCenter = 1,
    kAlignLeftBottom = 2,
    kAlignCenterTop = 3,
    kAlignCenterCenter = 4,
    kAlignCenterBottom = 5,
    kAlignRightTop = 6,
    kAlignRightCenter = 7,
    kAlignRightBottom = 8,
    kAlignStretch = 9,
};
