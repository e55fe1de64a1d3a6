/*
 * Turns grid positions into readable words from the grid's heading rows and each row's first cell.
 */
#include "ui/grid/GridWords.h"

#include "platform/grid/FlexGrid.h"
#include "ui/controls/NamedDirectEdit.h"

std::string GridColumnWords(const FlexGrid& grid, int col) {
    if (grid.FixedRows() == 0 || col < 0 || col >= grid.Cols())
        return {};
    // With two heading rows this joins rows 0 and 1; with one, both arguments are row 0.
    return HeadingWords(grid.TextMatrix(0, col), grid.TextMatrix(grid.FixedRows() - 1, col));
}

std::string GridCellWords(const FlexGrid& grid, int row, int col) {
    if (row < grid.FixedRows() || row >= grid.Rows() || col < 0 || col >= grid.Cols())
        return {};
    const std::string rowWords = HeadingWords(GridColumnWords(grid, 0), grid.TextMatrix(row, 0));
    if (col == 0)
        return rowWords;
    return SettingOfRow(GridColumnWords(grid, col), rowWords);
}
