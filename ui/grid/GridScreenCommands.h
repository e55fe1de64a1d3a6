#pragma once
// Menu handlers that every grid screen shares: the Edit menu that turns
// into a row menu while the grid's first column is current, and View >
// "&Auto Grid Width" for the grid that has the focus. The screen's grid is
// its control 1013 (kGridScreenGridId) unless the screen names another (the
// lists of the floating screens hold grids 1013-1015).
#include "platform/win/graphics/CRect.h"
#include "resources/ResourceIds.h"
#include "ui/grid/GridCellOperations.h"

class CMenu;
class CWnd;

// Command ID_GRID_AUTO_GRID_WIDTH, "&Auto Grid Width".
constexpr unsigned kAutoGridWidthCommand = ID_GRID_AUTO_GRID_WIDTH;
// The grid screens' menu: its first popup is the Edit menu.
constexpr unsigned kGridScreenMenu = 161;

// WM_INITMENU of a grid screen: the row-copy mode is on while the screen's
// grid has the focus on its first non-fixed column; the Edit popup (the
// first popup when the menu is the window's menu bar) is rebuilt with the
// Copy and Paste items of that mode and the menu bar redrawn.
void UpdateEditMenu(CMenu* menu, CWnd* window, int gridId = kGridScreenGridId);
// WM_INITMENU of a grid dialog whose cells copy and paste one at a time: the
// Edit popup is rebuilt with the cell Copy and Paste items whatever the
// current column, and the menu bar redrawn.
void UpdateCellEditMenu(CMenu* menu, CWnd* window);

// "&Auto Grid Width": with the focus on the screen's grid, every column is
// fitted to its contents; with the focus elsewhere nothing changes. The
// widths are not saved here; the screen saves them when it closes.
void OnViewAutoGridWidth(CWnd* window, int gridId = kGridScreenGridId);

// WM_CONTEXTMENU of a grid screen: a click on its grid (or the grid's
// editor) moves the focus to the grid and opens the Edit menu there, at the
// mouse or, for the menu key's (-1, -1), beside the current cell. A click
// elsewhere opens nothing.
void OnGridContextMenu(CWnd* window, CWnd* clicked, CPoint point, int gridId = kGridScreenGridId);

// F1 of a grid screen: the topic of the grid's current column while the
// grid or its editor has the focus, else of the focused control; the
// screen's own topic where the help has none of those.
void ShowGridScreenHelp(CWnd* window, int screenId);
