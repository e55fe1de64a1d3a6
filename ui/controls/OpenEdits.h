#pragma once
// What the user typed into a window and has not left yet belongs to the
// document before a key or command goes on with it: the open cell editors
// of the window's grids, and its edits whose text the user changed.
class CWnd;

// The open cell editors of the grids inside the window end as Tab ends them
// (CVSFlexGrid::EndOpenCellEdits); then each edit inside the window whose
// text the user changed is left as Tab leaves it, the focused one first:
// its screen hears EN_KILLFOCUS and takes the text (or refuses it with its
// own message), while the focus and the caret stay where they are. That
// takes in a text a screen kept as the user's when it could not store it at
// the leave (the focus has gone elsewhere since). An edit the user did not
// change, or one in a window of its own (a dialog), hears nothing. False
// when a screen refused a text, or kept it as the user's: the key or
// command that asked does not go on.
bool EndOpenEdits(CWnd* window);
