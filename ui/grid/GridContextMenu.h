#pragma once
// The context menu of a grid screen, at the mouse or, for the menu key, at
// the current cell.
#include "platform/win/graphics/CRect.h"

class CMenu;
class CVSFlexGrid;
class CWnd;

// Where the menu key opens a grid's menu: right of and below the current
// cell (the columns and rows up to it that are on screen and not hidden),
// never further right than the grid's own width. Screen coordinates.
CPoint GridContextMenuPoint(CVSFlexGrid* grid);

// Shows the popup menu at (x, y), its choice going to the owner; (-1, -1),
// as the menu key sends it, places the menu at the grid's current cell.
void ShowGridContextMenu(CMenu* menu, CWnd* owner, int x, int y, CVSFlexGrid* grid);

// The context menu handler of the grid screens (WM_CONTEXTMENU): a right
// click on the grid, or the menu key while the grid has the focus, gives the
// grid the focus and shows the Edit popup of menu 161 for the owner, whose
// WM_INITMENU fills it and whose commands carry it out. A click on any other
// window shows nothing; false then.
bool ShowGridScreenContextMenu(CWnd* owner, CWnd* clicked, CPoint point, CVSFlexGrid* grid);
