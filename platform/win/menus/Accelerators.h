#pragma once
// Accelerator tables: the ACCELERATORS resources of the installed script,
// and the translation of a key press into the command of a matching row
// (sent as WM_COMMAND with code 1), as a window's PreTranslateMessage does.
#include "platform/win/messages/WinTypes.h"

// The table of an ACCELERATORS resource; null when the script has none.
HACCEL LoadAccelerators(UINT id);
// Sends the command of the row matching a WM_KEYDOWN or WM_SYSKEYDOWN to
// the window and returns 1; 0 when no row matches. Character rows ("a",
// "^S") match the character the key types.
int TranslateAccelerator(HWND window, HACCEL table, MSG* msg);
