#pragma once
// After a popup or a box its screen opened, the keyboard goes back to a
// control. A window that comes back active may put its own focus elsewhere
// as it does (the main window gives it to its list): the control takes it
// back once its window is active again, unless it has gone or cannot take it.
#include <functional>

class CWnd;

void ReturnFocusTo(CWnd* control);

// Runs box (a box shown while a field is being left) and then gives the
// keyboard back to the control that had it as the box came: where the
// leave took it, in whichever pane (the next field, the field or pane
// clicked, or the field itself when a key or command leaves it in place).
void ReturnFocusAfter(const std::function<void()>& box);
