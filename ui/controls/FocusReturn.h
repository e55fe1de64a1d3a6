#pragma once
// After a popup or a box its screen opened, the keyboard goes back to a
// control. A window that comes back active may put its own focus elsewhere
// as it does (the main window gives it to its list): the control takes it
// back once its window is active again, unless it has gone or cannot take it.
class CWnd;

void ReturnFocusTo(CWnd* control);
