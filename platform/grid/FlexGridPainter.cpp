/*
 * Draws the exposed part of a grid in layers: a background, then up to four clipped areas cell by
 * cell, then the focus frame on top. Paint picks the areas, PaintArea walks their visible cells
 * and resolves merges, and PaintCell draws one cell or one merged block. They share one QPainter,
 * so clip, pen and font set by one step stay in force until another changes them.
 */
#include "platform/grid/FlexGridPainter.h"

#include <QPainter>
#include <QStyle>

namespace {

constexpr int kTextMargin = FlexGrid::kCellTextMargin;

// The code runs down each column of a three by three square: code / 3 picks the horizontal part
// and code % 3 the vertical one. Code 5 gives 1 and 2, so centred horizontally at the bottom. Any
// code outside 0 to 8 falls back to left centre, which keeps both table indexes in range.
Qt::Alignment ToQtAlignment(int code) {
    static const Qt::Alignment kHorizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment kVertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    if (code < 0 || code > 8)
        code = kAlignLeftCenter;
    return kHorizontal[code / 3] | kVertical[code % 3];
}

} // namespace

void FlexGridPainter::Paint(const QRect& exposed) {
    const QRect view = m_grid.viewport()->rect();
    // Shows only where no cell is painted afterwards, such as past the last row or column.
    m_painter.fillRect(exposed, ToQColor(m_grid.BackColor()).darker(105));
    const int fixedWidth = m_grid.FixedWidth();
    const int fixedHeight = m_grid.FixedHeight();
    const int scrollCol = m_grid.FirstScrollableCol();
    const int lastRow = m_grid.LastVisibleRow();
    const int lastCol = m_grid.LastVisibleCol();
    const int fixedRows = m_grid.FixedRows();
    const Area areas[] = {
        {QRect(0, 0, fixedWidth, fixedHeight), 0, fixedRows - 1, 0, scrollCol - 1},
        {QRect(fixedWidth, 0, view.width() - fixedWidth, fixedHeight), 0, fixedRows - 1, m_grid.LeftCol(),
         lastCol},
        {QRect(0, fixedHeight, fixedWidth, view.height() - fixedHeight), m_grid.TopRow(), lastRow, 0,
         scrollCol - 1},
        {QRect(fixedWidth, fixedHeight, view.width() - fixedWidth, view.height() - fixedHeight),
         m_grid.TopRow(), lastRow, m_grid.LeftCol(), lastCol},
    };
    // An area without rows or columns has its last index below its first and is skipped: with no
    // fixed rows the top areas run from 0 to -1.
    for (const Area& area : areas) {
        if (area.clip.intersects(exposed) && area.firstRow <= area.lastRow && area.firstCol <= area.lastCol)
            PaintArea(area);
    }
    // The last area's clip would otherwise still cut the focus frame, whose cell may lie in
    // another area.
    m_painter.setClipping(false);
    PaintFocus();
}

void FlexGridPainter::PaintArea(const Area& area) {
    m_painter.setClipRect(area.clip);
    // Kept per area, not per paint: a merge that reaches into two areas has to be drawn in both,
    // each time cut by that area's clip.
    m_paintedMerges.clear();
    const FlexGridAxis& rows = m_grid.RowAxis();
    const FlexGridAxis& cols = m_grid.ColAxis();
    for (int row = area.firstRow; row <= area.lastRow; ++row) {
        if (rows.Pixels(row) == 0)
            continue;
        for (int col = area.firstCol; col <= area.lastCol; ++col) {
            if (cols.Pixels(col) == 0)
                continue;
            const GridRange range = m_grid.MergedRange(row, col);
            if (!range.IsSingle()) {
                // The block is drawn whole at the first of its cells the loop meets; its later
                // cells must not paint over it.
                if (std::find(m_paintedMerges.begin(), m_paintedMerges.end(), range) != m_paintedMerges.end())
                    continue;
                m_paintedMerges.push_back(range);
            }
            PaintCell(range, RangeRect(range));
        }
    }
}

// The size is the distance between two starts, so it takes in every row and column between. If
// columns 2, 3 and 4 start at 100, 150 and 210, a range over columns 2 and 3 is 110 wide. For the
// last row or column this asks the axis for the start one past the end.
QRect FlexGridPainter::RangeRect(const GridRange& range) const {
    const FlexGridAxis& rows = m_grid.RowAxis();
    const FlexGridAxis& cols = m_grid.ColAxis();
    const int x = m_grid.CellX(range.col1);
    const int y = m_grid.CellY(range.row1);
    const int width = cols.Start(range.col2 + 1) - cols.Start(range.col1);
    const int height = rows.Start(range.row2 + 1) - rows.Start(range.row1);
    return QRect(x, y, width, height);
}

// Only list box mode highlights, and there by row, so the column matters just for the fixed cell
// test.
bool FlexGridPainter::IsHighlighted(int row, int col) const {
    if (m_grid.IsFixedCell(row, col))
        return false;
    const int highlight = m_grid.GetHighlight();
    if (highlight == FlexGrid::kHighlightNever ||
        (highlight == FlexGrid::kHighlightWithFocus && !m_grid.hasFocus()))
        return false;
    if (m_grid.GetSelectionMode() == FlexGrid::SelectionMode::ListBox)
        return m_grid.IsSelected(row);
    return false; // a single current cell shows its focus frame only
}

// The range's first cell decides colours, picture and text for the whole block. The order matters:
// the fill would wipe out anything drawn earlier, text lies over the picture, and the grid lines
// come last so that neither covers them.
void FlexGridPainter::PaintCell(const GridRange& range, const QRect& rect) {
    const int row = range.row1;
    const int col = range.col1;
    const bool fixed = m_grid.IsFixedCell(row, col);
    const bool highlighted = IsHighlighted(row, col);
    const GridColor back = highlighted ? m_grid.BackColorSel() : m_grid.CellBackColor(row, col);
    // A selection colour of kNoColor keeps the cell's own text colour.
    const bool selFore = highlighted && m_grid.ForeColorSel() != FlexGridCell::kNoColor;
    const GridColor fore = selFore ? m_grid.ForeColorSel() : m_grid.CellForeColor(row, col);
    m_painter.fillRect(rect, ToQColor(back));

    const FlexGridCell* cell = m_grid.Cell(row, col);
    if (cell != nullptr && cell->picture != 0)
        PaintPicture(m_grid.CellPicture(row, col), m_grid.CellPictureAlignment(row, col), rect);
    if (cell != nullptr && !cell->text.empty()) {
        m_painter.setPen(ToQColor(fore));
        // The extra pixel at the right and bottom keeps text off the grid lines drawn there.
        const QRect textRect = rect.adjusted(kTextMargin, 0, -kTextMargin - 1, -1);
        const int alignment = static_cast<int>(ToQtAlignment(m_grid.CellAlignment(row, col)));
        if (fixed) {
            // A header shows its whole text where it can.
            const TextFit::Result shown = m_grid.HeaderText(range);
            // The fitted font belongs to this header alone; without the restore the cells painted
            // next would inherit it.
            m_painter.save();
            m_painter.setFont(shown.font);
            m_painter.drawText(textRect, alignment, shown.text);
            m_painter.restore();
        } else {
            m_painter.drawText(textRect, alignment, m_grid.DisplayText(cell->text));
        }
    }

    m_painter.setPen(ToQColor(fixed ? 0x808080 : m_grid.GridLineColor()));
    // Each cell draws only its right and bottom lines, inside its own rectangle; the neighbours
    // before it supply the other two sides.
    m_painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    m_painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
}

void FlexGridPainter::PaintPicture(const QPixmap& picture, int alignment, const QRect& rect) {
    if (picture.isNull())
        return;
    const QRect inner = rect.adjusted(0, 0, -1, -1);
    if (alignment == kAlignStretch) {
        m_painter.drawPixmap(inner, picture);
        return;
    }
    // Width and height are limited separately, so a large picture is squeezed, not cropped: 40 by
    // 10 in a space of 30 by 20 becomes 30 by 10. A smaller one keeps its size.
    const QSize size = picture.size().boundedTo(inner.size());
    const QRect target = QStyle::alignedRect(Qt::LeftToRight, ToQtAlignment(alignment), size, inner);
    m_painter.drawPixmap(target, picture);
}

void FlexGridPainter::PaintFocus() {
    if (!m_grid.hasFocus() || m_grid.EditWindow() != nullptr)
        return;
    const int row = m_grid.Row();
    const int col = m_grid.Col();
    if (!m_grid.ValidCell(row, col) || m_grid.IsFixedCell(row, col))
        return;
    const QRect rect = m_grid.CellRect(row, col);
    if (rect.isEmpty())
        return;
    QPen pen(ToQColor(m_grid.ForeColor()));
    pen.setStyle(Qt::DotLine);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    // With a thin pen drawRect reaches one pixel past the rectangle's width and height. For a cell
    // 50 wide starting at 0 the frame runs from pixel 1 to 48, just inside the grid line at 49.
    m_painter.drawRect(rect.adjusted(1, 1, -2, -2));
}
