#pragma once
// Real keyboard and mouse input through the X server's test extension: the
// program under test receives the same events a person's keys and mouse
// would give it, through the window manager's focus.
#include "display/support/XDisplay.h"

#include <QPoint>
#include <functional>
#include <string>

class XInput {
public:
    explicit XInput(const XDisplay& display);

    bool IsAvailable() const;
    void MoveTo(QPoint point) const;
    void Click(QPoint point) const;
    void DoubleClick(QPoint point) const;
    // The left button pressed at from, the mouse moved to to in a few steps
    // and the button released there; held calls back while the button is
    // still down over to (a picture of the drag under way).
    void Drag(QPoint from, QPoint to, const std::function<void()>& held = {}) const;
    // One key with its modifiers, in the names of X key symbols joined by
    // "+": "Return", "KP_Enter", "Escape", "F1", "Down", "space", "ctrl+s",
    // "alt+f", "shift+Tab".
    void Key(const std::string& chord) const;
    // Types the text character by character (Shift where a character needs it).
    void Type(const std::string& text) const;

private:
    void Button(bool down) const;
    void KeyCode(unsigned int code, bool down) const;
    void Press(unsigned long symbol, bool withShift) const;

    const XDisplay& m_display;
};
