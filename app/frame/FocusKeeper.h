#pragma once
// Every menu command gives the input focus back to the window that had it
// when the command began, unless the command placed the focus itself. When
// that window went away meanwhile (the command rebuilt the panes), the main
// frame's list pane takes the focus with its first row selected.
#include "platform/win/messages/WinTypes.h"

class FocusKeeper {
public:
    FocusKeeper();
    ~FocusKeeper();
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

    // The command has put the focus where it belongs.
    void Release() { m_hWnd = nullptr; }

private:
    HWND m_hWnd;
};
