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
