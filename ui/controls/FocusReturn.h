#pragma once
// After a popup or a box its screen opened, the keyboard goes back to a
// control. A window that comes back active may put its own focus elsewhere
// as it does: the control takes it back once its window is active again,
// unless it has gone or cannot take it.
#include <functional>

class CWnd;

void ReturnFocusTo(CWnd* control);

// The control that has the window's keyboard, or that the window gives it
// to as it comes back active: the one that had it when the window lost the
// activation (a box, a dialog), or the one given it while the window was
// not active; behind the menu bar while that holds the keys. Null when
// there is none, or it can no longer take the keyboard (hidden, disabled).
CWnd* FocusComingBack(CWnd* window);

// Runs box (a box shown while a field is being left) and then gives the
// keyboard back to the control that had it as the box came: where the
// leave took it, in whichever pane (the next field, the field or pane
// clicked, or the field itself when a key or command leaves it in place).
void ReturnFocusAfter(const std::function<void()>& box);
