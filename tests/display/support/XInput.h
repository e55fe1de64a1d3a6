#pragma once
// Real keyboard and mouse input through the X server's test extension: the
// program under test receives the same events a person's keys and mouse
// would give it, through the window manager's focus.
#include "display/support/XDisplay.h"

#include <QPoint>
#include <functional>
#include <optional>
#include <string>

class XInput {
public:
    explicit XInput(const XDisplay& display);

    bool IsAvailable() const;
    void MoveTo(QPoint point) const;
    // A click of its own: a click just before on the same place and this one
    // would make a double click, so it waits until that one is long enough ago.
    void Click(QPoint point) const;
    // Two clicks as a hand makes them: each press and release gets through
    // to the window before the next is sent, the second press well within
    // the double-click time of the first.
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
    struct PressedAt {
        QPoint point;
        unsigned long time; // the server's
    };

    // Presses or releases the left button and waits until the server has
    // passed the event on.
    void Button(bool down) const;
    // Waits until a press at point would not make a double click with the last press.
    void AwayFromLastPress(QPoint point) const;
    void KeyCode(unsigned int code, bool down) const;
    void Press(unsigned long symbol, bool withShift) const;

    const XDisplay& m_display;
    mutable std::optional<PressedAt> m_lastPress;
};
