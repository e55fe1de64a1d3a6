#pragma once
// Keys as the program's screens expect them: the numeric key codes and shift
// masks of the platform the screens were designed for. The grid reports keys
// to its listener in these terms, so that a screen compares against 13, 9 or
// 115 (F4) whatever toolkit delivered the key.
#include "platform/sys/core/VirtualKeyCodes.h"

class QKeyEvent;

// Shift state of a key or mouse event: bit 0 Shift, bit 1 Ctrl, bit 2 Alt.
enum ShiftMask : short { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// The key code of a key event; 0 for a key that has none.
short VirtualKeyOf(const QKeyEvent& event);
// The shift mask of a key event.
short ShiftStateOf(const QKeyEvent& event);
