#pragma once
// The text caret of the window with the keyboard focus. DestroyCaret removes
// it from that window until the window loses the focus; the window shows its
// caret again when it next gets the focus.
#include "platform/win/messages/WinTypes.h"

class QWidget;

BOOL DestroyCaret();
// Whether the widget draws a caret while it has the focus: an edit whose
// caret was not removed.
bool ShowsCaret(const QWidget* widget);
