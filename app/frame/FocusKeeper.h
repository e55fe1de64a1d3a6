#pragma once
// Every menu command gives the input focus back to the window that had it
// when the command began, unless the command placed the focus itself. A
// window that went away meanwhile is left alone.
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
