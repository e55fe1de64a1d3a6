#pragma once
// What a grid screen paints its cells with: its grid, the two back colours
// that mark a cell as editable (white) or not (grey) and the picture of a
// set check cell. A screen's cell painter keeps them together with the grid
// they belong to.
#include <QPixmap>

class CVSFlexGrid;

struct GridCellPainter {
    static constexpr unsigned long kDisabledColor = 0xAAAAAA;
    static constexpr unsigned long kEnabledColor = 0xFFFFFF;

    GridCellPainter() = default;
    explicit GridCellPainter(CVSFlexGrid* grid, unsigned long disabledColor = kDisabledColor,
                             unsigned long enabledColor = kEnabledColor)
        : grid(grid), disabledColor(disabledColor), enabledColor(enabledColor) {}

    CVSFlexGrid* grid = nullptr;
    unsigned long disabledColor = kDisabledColor;
    unsigned long enabledColor = kEnabledColor;
    // The check mark (icon 160) once the screen has loaded it.
    QPixmap checkPicture;
};
