#pragma once
// Keys as the program's screens expect them: the numeric key codes and shift
// masks of the platform the screens were designed for. The grid reports keys
// to its listener in these terms, so that a screen compares against 13, 9 or
// 115 (F4) whatever toolkit delivered the key.
class QKeyEvent;

enum VirtualKeyCode : short {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_MENU = 18,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33,
    VK_NEXT = 34,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_F1 = 112,
    VK_F2 = 113,
    VK_F3 = 114,
    VK_F4 = 115,
    VK_F12 = 123,
};

// Shift state of a key or mouse event: bit 0 Shift, bit 1 Ctrl, bit 2 Alt.
enum ShiftMask : short { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// The key code of a key event; 0 for a key that has none.
short VirtualKeyOf(const QKeyEvent& event);
// The shift mask of a key event.
short ShiftStateOf(const QKeyEvent& event);
