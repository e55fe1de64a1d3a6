#pragma once
// A grid's cells in the words the grid shows them with, for the box that
// tells what an edit of a cell did not keep.
#include <string>

class FlexGrid;

// The column's heading rows as one line of words ("Frequency RX"); empty
// for a column the grid does not have or a grid without heading rows.
std::string GridColumnWords(const FlexGrid& grid, int col);
// The cell's column and its row, named by the row's first cell: "Name of
// No. 3"; a cell of the first column is the row itself ("No. 3"). Empty for
// a heading cell or a cell the grid does not have.
std::string GridCellWords(const FlexGrid& grid, int row, int col);
