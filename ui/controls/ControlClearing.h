#pragma once
// Blanking the controls and grid cells of a screen that has nothing to show,
// for instance while no channel is selected.
#include <utility>
#include <vector>

class CWnd;
class CVSFlexGrid;

// Each combo box of the dialog loses its selection, each edit is emptied and
// each check box unchecked; the other controls, and ids the dialog does not
// have, are left.
void ClearDialogControls(CWnd* dialog, const std::vector<int>& ids);

// Each (row, column) cell's text becomes empty.
void ClearGridCells(CVSFlexGrid* grid, const std::vector<std::pair<long, long>>& cells);
