#pragma once
// Where a grid pane puts the user when its document changed: the first data
// cell current, scrolled to the top left, its row the only selected one (as
// a click on it leaves a list grid, so that the row keys act on it at once)
// and the keyboard focus on the grid.
class CVSFlexGrid;

void GoToFirstDataCell(CVSFlexGrid* grid);
