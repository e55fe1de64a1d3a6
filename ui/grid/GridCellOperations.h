#pragma once
// Operations on the cells of a grid screen's grid that many grid screens
// share: the clipboard into an open cell editor, a cell's back colour as
// its editability, a check cell's state, and an option table as the
// drop-down list of the cell editor. Each is one grid call: no redraw
// switch, no move of the current cell.
#include "share/tables/OptionItem.h"
#include "ui/grid/GridCellPainter.h"

#include <string>

class CWnd;
class CVSFlexGrid;

// The grid control of a grid screen's dialog.
constexpr int kGridScreenGridId = 1013;

// The clipboard text replaces the selection of the grid's open cell editor;
// with no editor open it goes nowhere.
void PasteClipboardToGrid(CVSFlexGrid* grid);
// The same for grid 1013 of the dialog.
void PasteClipboardToGrid(CWnd* dialog);

// The selected text of the grid's open cell editor goes to the clipboard;
// nothing happens without an editor or with nothing selected.
void CopyGridSelectionToClipboard(CVSFlexGrid* grid);
// The same for grid 1013 of the dialog.
void CopyGridSelectionToClipboard(CWnd* dialog);

// A cell's back colour is its editability: the painter's white marks an
// editable cell, any other colour one that is not.
void SetGridCellDisabledColor(long row, const GridCellPainter& painter, long column);
void SetGridCellEnabledColor(long row, const GridCellPainter& painter, long column);
bool IsGridCellEnabled(const GridCellPainter& painter, long row, long column);
// A check cell is on unless it holds the text " - ".
bool IsGridCellSet(const GridCellPainter& painter, long row, long column);

// The labels of the table's rows before its end row joined with "|", the
// form of a cell editor's drop-down list; empty for a table that starts with
// its end row. Labels are taken as they are, empty ones too.
std::string JoinOptionTexts(const OptionItem* table);
// The table's labels (JoinOptionTexts) become the drop-down list of the cell
// being edited; always true, so an edit set-up can proceed on it.
bool SetGridColumnComboList(const OptionItem* table, CVSFlexGrid* grid);
