/*
 * Translates the cell model's calls into calls of the grid wrapper, one cell at a time. Text goes
 * through the text matrix, while colours and pictures share the Cell property, told apart by the
 * setting numbers below. The only data kept here is the picture list, which maps between the
 * model's picture numbers and the pixmaps the grid stores.
 */
#include "ui/grid/FlexGridCellModel.h"

#include "ui/grid/CVSFlexGrid.h"

#include <utility>

namespace {

// Cell settings of the grid's Cell property.
constexpr long kCellPicture = 3;
constexpr long kCellBackColor = 6;
constexpr long kCellForeColor = 7;

} // namespace

// The grid is borrowed, not owned, and is used without a null test, so it must outlive the model's
// use.
FlexGridCellModel::FlexGridCellModel(CVSFlexGrid* grid, std::vector<QPixmap> pictures)
    : m_grid(grid), m_pictures(std::move(pictures)) {}

long FlexGridCellModel::Rows() const {
    return m_grid->GetRows();
}

long FlexGridCellModel::Columns() const {
    return m_grid->GetCols();
}

std::string FlexGridCellModel::Text(long row, long column) const {
    return m_grid->GetTextMatrix(row, column);
}

void FlexGridCellModel::SetText(long row, long column, const std::string& text) {
    m_grid->SetTextMatrix(row, column, text);
}

GridColor FlexGridCellModel::CellColor(long setting, long row, long column) const {
    // The second corner stays empty, which limits the read to this one cell.
    return m_grid->GetCell(setting, GridVariant(row), GridVariant(column)).ToColor();
}

void FlexGridCellModel::SetCellSetting(long setting, long row, long column, const GridVariant& value) {
    // Both corners name the same cell, so the write covers a range of exactly one.
    m_grid->SetCell(setting, GridVariant(row), GridVariant(column), GridVariant(row), GridVariant(column),
                    value);
}

GridColor FlexGridCellModel::BackColor(long row, long column) const {
    return CellColor(kCellBackColor, row, column);
}

void FlexGridCellModel::SetBackColor(long row, long column, GridColor color) {
    SetCellSetting(kCellBackColor, row, column, GridVariant::FromColor(color));
}

GridColor FlexGridCellModel::ForeColor(long row, long column) const {
    return CellColor(kCellForeColor, row, column);
}

void FlexGridCellModel::SetForeColor(long row, long column, GridColor color) {
    SetCellSetting(kCellForeColor, row, column, GridVariant::FromColor(color));
}

// The number of the screen's picture the cell shows; a picture the screen
// did not hand over reads as none.
int FlexGridCellModel::Picture(long row, long column) const {
    const QPixmap shown = m_grid->GetCell(kCellPicture, GridVariant(row), GridVariant(column)).ToPicture();
    if (shown.isNull())
        return kNoPicture;
    // Copies of a pixmap share their cache key, so this finds the very picture handed over; a
    // separately loaded one with equal pixels does not match. A match at index 2 returns 3.
    for (std::size_t i = 0; i < m_pictures.size(); ++i)
        if (m_pictures[i].cacheKey() == shown.cacheKey())
            return static_cast<int>(i) + 1;
    return kNoPicture;
}

void FlexGridCellModel::SetPicture(long row, long column, int picture) {
    // Numbers start at 1: with three pictures, 3 takes index 2, while 0, 4 or a negative number
    // writes an empty variant, which takes the picture out.
    const bool known = picture > 0 && static_cast<std::size_t>(picture) <= m_pictures.size();
    SetCellSetting(kCellPicture, row, column,
                   known ? GridVariant(m_pictures[static_cast<std::size_t>(picture) - 1]) : GridVariant());
}
