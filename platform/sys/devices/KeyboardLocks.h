#pragma once
// Whether Caps Lock, Num Lock or Scroll Lock is on, read from the keyboard
// LEDs the kernel lists under /sys/class/leds (any keyboard whose LED is
// lit counts). Where no keyboard LED is visible (a remote session, a
// container), every lock reads as off.
#include <string>

enum class KeyLock { Caps, Num, Scroll };

// Read again at most every quarter of a second.
bool IsKeyLockOn(KeyLock lock);
// The same, below another LED folder (tests).
bool IsKeyLockOn(KeyLock lock, const std::string& ledFolder);
