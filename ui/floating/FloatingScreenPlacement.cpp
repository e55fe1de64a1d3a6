/*
 * Turns window sizes and ratios into starting pixel sizes by arithmetic alone; the system screens'
 * sizes are truncated, the list column is rounded.
 */
#include "ui/floating/FloatingScreenPlacement.h"

#include <algorithm>
#include <cmath>

SystemScreenRows ComputeSystemScreenRows(int windowWidth, int windowHeight, int nonClientHeight,
                                         const double ratios[3]) {
    const int clientHeight = windowHeight - nonClientHeight;
    SystemScreenRows rows;
    rows.firstRow = std::max(static_cast<int>(clientHeight * ratios[0]), kFirstRowMinimum);
    rows.secondRow = std::max(static_cast<int>(clientHeight * ratios[1]), kSecondRowMinimum);
    rows.columnWidth = static_cast<int>(windowWidth * ratios[2]);
    // With a client height of 400, rows of 240 and 160 exceed the available 335 by 65, so the
    // first row drops to 175.
    const int excess = rows.firstRow + rows.secondRow - (clientHeight - kButtonBarReserve);
    if (excess > 0)
        (rows.firstRow > rows.secondRow ? rows.firstRow : rows.secondRow) -= excess;
    return rows;
}

int ComputeListScreenColumn(int defaultWidth, double ratio) {
    return static_cast<int>(std::lround(defaultWidth * ratio));
}

int ComputeListScreenRow(int normalClientHeight, int windowHeight, int nonClientHeight) {
    return std::min(normalClientHeight, windowHeight - nonClientHeight - kButtonBarReserve);
}
