#pragma once
// Virtual keys and Qt keys, and the key state the program asks about while
// it handles input (GetKeyState(VK_CONTROL) < 0 while Ctrl is down).
#include "platform/win/messages/WinTypes.h"

#include <Qt>

class QKeyEvent;

class Keyboard {
public:
    // The virtual key of a Qt key event (0 when it has none).
    static UINT VirtualKey(const QKeyEvent& event);
    // The Qt key of a virtual key, for keys the program turns into others.
    static int QtKey(UINT virtualKey);
    // The WM_CHAR code the key types (bytes of the program's code page, a
    // double-byte character as lead * 256 + trail, Ctrl+letter as 1-26), or 0.
    static UINT CharCode(const QKeyEvent& event);
    // Sets the modifiers GetKeyState reports while one input event is handled.
    class ModifierScope {
    public:
        explicit ModifierScope(Qt::KeyboardModifiers modifiers);
        ~ModifierScope();

    private:
        Qt::KeyboardModifiers m_outer;
        bool m_hadOuter;
    };
};

// Negative while the key (VK_SHIFT, VK_CONTROL, VK_MENU) is down.
SHORT GetKeyState(int virtualKey);
