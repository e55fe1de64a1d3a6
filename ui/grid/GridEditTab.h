#pragma once
// Tab or Shift+Tab while a grid pane's cell editor is open: the edit ends,
// its text stored as the grid stores it when its window is disabled, which
// leaves no control with the keyboard, and the keyboard goes where the key
// takes it from there (the window's first or last control that takes it),
// all before the key's handling ends. What the store sets off runs only
// then: an edit the document undoes, with its box, finds the keyboard
// where the key took it, as an edit that is kept does, and the panes made
// anew give it back there.
class CVSFlexGrid;
class CWnd;

// pane: the grid's pane, which draws nothing while the edit ends. True when
// the edit ended and the keyboard moved on; false when the grid keeps its
// editor open (its screen refused the text, and said so).
bool EndCellEditWithTab(CWnd& pane, CVSFlexGrid& grid, bool backwards);
