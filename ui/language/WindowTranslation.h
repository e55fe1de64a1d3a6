#pragma once
// The display language on windows: a window's or control's own text, the
// caption cells of a grid and the items of a list box. Each asks the
// language table under the screen key of the window and keeps the English
// text where the language has none.
#include "share/tables/OptionItem.h"

#include <string>
#include <vector>

class CComboBox;
class CListBox;
class CVSFlexGrid;
class CWnd;

// Translates the window's text under MakeRid(kind, screen, controlId); a
// text that comes out empty is not set.
void TranslateWindowText(CWnd* window, int controlId, int screen, int kind);

// The caption texts of a grid's fixed rows, one list per row.
using GridCaptions = std::vector<std::vector<std::string>>;
// Translates every cell of the grid's fixed rows under MakeRid(0, screen,
// the grid's id). The English texts are the captions given, or, without
// them, what the cells hold now.
void TranslateGridHeader(CVSFlexGrid* grid, int screen, const GridCaptions* captions = nullptr);

// Translates the table under MakeRid(kind, screen, the combo's id), fills
// the combo with it and selects the key's row (FillComboFromTable's result:
// true when no row has the key).
bool FillComboTranslated(OptionItem* table, CComboBox* combo, int screen, int kind, int key);

// Translates the table under MakeRid(kind, 227, the list's id) and adds
// every row with a label to the list (item data: the row's key), selecting
// the item of the key, or the first one when no row has it.
void FillListBoxTranslated(CListBox* list, int kind, OptionItem* table, int key);
