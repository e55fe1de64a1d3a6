#pragma once
// Operations on the cells of a grid screen's grid that many grid screens
// share: the clipboard into an open cell editor, and an option table as the
// drop-down list of the cell editor.
#include "share/OptionItem.h"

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

// The labels of the table's rows before its end row joined with "|", the
// form of a cell editor's drop-down list; empty for a table that starts with
// its end row. Labels are taken as they are, empty ones too.
std::string JoinOptionTexts(const OptionItem* table);
