#pragma once
// The Edit menu of a grid screen, rebuilt each time a menu of the screen
// opens (its WM_INITMENU): Copy and Paste, named as row commands while the
// grid has the focus at its row-number column, where they copy and paste
// whole rows.
class CMenu;
class CWnd;

// The screen's grid is its control gridId. A menu bar is taken as its first
// popup, the Edit menu; a null menu does nothing. The bar is redrawn.
void UpdateEditMenu(CMenu* menu, CWnd* window, int gridId = 1013);
