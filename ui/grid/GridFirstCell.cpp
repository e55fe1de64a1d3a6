/*
 * Makes the first cell behind the fixed rows and columns current, with its row the only one
 * selected.
 */
#include "ui/grid/GridFirstCell.h"

#include "ui/grid/CVSFlexGrid.h"

#include <vector>

void GoToFirstDataCell(CVSFlexGrid* grid) {
    const long fixedRows = grid->GetFixedRows();
    const long fixedCols = grid->GetFixedCols();
    const bool hasRow = grid->GetRows() > fixedRows;
    if (hasRow)
        grid->SetRow(fixedRows);
    grid->SetTopRow(fixedRows);
    if (grid->GetCols() > fixedCols) {
        grid->SetCol(fixedCols);
        grid->SetLeftCol(fixedCols);
    }
    // Collected first, because GetSelectedRow counts among the selected rows and its indices would
    // shift as rows are deselected.
    std::vector<long> others;
    for (long i = 0; i < grid->GetSelectedRows(); ++i)
        if (grid->GetSelectedRow(i) != fixedRows)
            others.push_back(grid->GetSelectedRow(i));
    for (long row : others)
        grid->SetIsSelected(row, FALSE);
    if (hasRow)
        grid->SetIsSelected(fixedRows, TRUE);
    grid->SetFocus();
}
