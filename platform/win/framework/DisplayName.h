#pragma once
// The display a copy of a program shows its windows on, as a person names
// it: the X display (":1", "remote:10"), the Wayland display ("wayland-0"),
// or, for a window system without one, its name ("offscreen").
#include <string>

std::string ThisDisplayName();

// Whether a person can see this copy's windows: not with a window system
// that draws them nowhere ("offscreen", "minimal"), where a message box
// would wait for an answer for ever.
bool IsVisibleDisplay();

// Whether two such names are one display: a screen number (":0.0") or the
// local host's name for a local X display ("unix:0") makes no other display.
bool IsSameDisplay(const std::string& one, const std::string& other);
