#pragma once
// What a grid screen paints its cells with: its grid and the two back
// colours that mark a cell as editable (white) or not (grey). A screen's
// cell painter keeps them together with the grid they belong to.
class CVSFlexGrid;

struct GridCellPainter {
    static constexpr unsigned long kDisabledColor = 0xAAAAAA;
    static constexpr unsigned long kEnabledColor = 0xFFFFFF;

    CVSFlexGrid* grid = nullptr;
    unsigned long disabledColor = kDisabledColor;
    unsigned long enabledColor = kEnabledColor;
};
