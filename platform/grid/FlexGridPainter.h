#pragma once
// Paints a FlexGrid's viewport: the four areas (fixed corner, fixed rows,
// fixed and frozen columns, scrolling cells) each clipped to its place, merged
// cells once with the text and picture of their first cell, the selection
// highlight and the focus frame of the current cell.
#include <QRect>
#include <vector>

#include "platform/grid/FlexGrid.h"

class QPainter;

class FlexGridPainter {
public:
    FlexGridPainter(const FlexGrid& grid, QPainter& painter) : m_grid(grid), m_painter(painter) {}

    void Paint(const QRect& exposed);

private:
    struct Area {
        QRect clip;
        int firstRow;
        int lastRow; // inclusive
        int firstCol;
        int lastCol;
    };

    void PaintArea(const Area& area);
    void PaintCell(const GridRange& range, const QRect& rect);
    void PaintPicture(const QPixmap& picture, int alignment, const QRect& rect);
    void PaintFocus();
    QRect RangeRect(const GridRange& range) const;
    bool IsHighlighted(int row, int col) const;

    const FlexGrid& m_grid;
    QPainter& m_painter;
    std::vector<GridRange> m_paintedMerges;
};
