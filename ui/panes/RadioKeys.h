#pragma once
// F9 and F12 in the main window's panes read and write the radio: the key
// sends Radio > Upload or Radio > Download to the main window as its menu
// does, so that the main window first stores what the user typed and has
// not left, or stops at a text the pane refuses.
#include "platform/win/messages/WinTypes.h"

// True when the key is F9 or F12: its command went to the main window.
bool SendRadioKeyCommand(WPARAM key);
