#pragma once
// Tab or Shift+Tab in a grid pane of the main window, whether a cell editor
// is open or not: an open edit ends first, its text stored as the grid
// stores it when its window is disabled; then the keyboard leaves the grid
// for the next or previous control of the window that is not a grid (from
// the channel grid, Tab goes to the group information pane's Group No.), so
// that keys typed next never land in a list Tab happened to pass through.
// All of it happens before the key's handling ends. What the store sets off
// runs only then: an edit the document undoes, with its box, finds the
// keyboard where the key took it, as an edit that is kept does, and the
// panes made anew give it back there.
class CVSFlexGrid;
class CWnd;

// pane: the grid's pane, which draws nothing while the edit ends; editing:
// whether the pane's cell editor is open. True when the keyboard moved on;
// false when the grid keeps its editor open (its screen refused the text,
// and said so).
bool TabOutOfGrid(CWnd& pane, CVSFlexGrid& grid, bool editing, bool backwards);
