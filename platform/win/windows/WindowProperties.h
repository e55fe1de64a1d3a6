#pragma once
// Named properties of windows: a value stored on a window under a name
// (matched without regard to case), as the main window marks itself so that
// it can be found by that name. A property goes with its window.
#include "platform/win/messages/WinTypes.h"

#include <string>

BOOL SetProp(HWND hwnd, const std::string& name, void* data);
// The value, or null when the window has no such property.
void* GetProp(HWND hwnd, const std::string& name);
// Takes the property off the window and returns its value.
void* RemoveProp(HWND hwnd, const std::string& name);
// The first top-level window of this program that carries the property, or null.
HWND FindTopLevelWindowWithProp(const std::string& name);
