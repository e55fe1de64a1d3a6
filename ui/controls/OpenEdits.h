#pragma once
// What the user typed into a window and has not left yet belongs to the
// document before a key or command goes on with it: the open cell editors
// of the window's grids, and the edit that has the focus.
class CWnd;

// The open cell editors of the grids inside the window end as Tab ends them
// (CVSFlexGrid::EndOpenCellEdits); then the edit inside the window that has
// the focus, when the user changed its text, is left as Tab leaves it: its
// screen hears EN_KILLFOCUS and takes the text (or refuses it with its own
// message), while the focus and the caret stay where they are. An edit the
// user did not change, or one in a window of its own (a dialog), hears
// nothing. False when a screen refused a text, or kept it as the user's:
// the key or command that asked does not go on.
bool EndOpenEdits(CWnd* window);

// Whether EndOpenEdits would have anything to end in the window: a grid's
// editor open with a text the user typed or chose, or a focused edit whose
// text the user changed. Its screen has not yet taken such a text, and may
// refuse it with its own message: the user is in the middle of an edit.
bool HasOpenEdits(CWnd* window);
