#pragma once
// Mouse cursors. As the mouse comes over a window, the window is asked with
// WM_SETCURSOR which cursor to show (a child's default processing asks its
// parent first, so a dialog decides for its controls); SetCursor during that
// question shows the cursor over the window asked, and a window nobody
// answers for shows its own (an edit its text cursor).
#include "platform/win/messages/WinMessages.h"
#include "platform/win/messages/WinTypes.h"

#include <Qt>

struct HCURSOR__ {
    Qt::CursorShape shape;
};
using HCURSOR = const HCURSOR__*;

constexpr UINT HTCLIENT = 1;
constexpr int IDC_ARROW = 32512;
constexpr int IDC_IBEAM = 32513;
constexpr int IDC_WAIT = 32514;

// The system cursor of the id (there are no cursor resources: instance is
// not used); null for an id of no system cursor.
HCURSOR LoadCursor(const void* instance, int id);
// Shows the cursor over the window being asked; returns the cursor it chose
// before in the same question (null when none).
HCURSOR SetCursor(HCURSOR cursor);

class CursorQuestion {
public:
    // Asks the window which cursor to show over it and shows the answer.
    static void Ask(HWND hwnd);
};
