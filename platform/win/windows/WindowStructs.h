#pragma once
// Records that travel with the frame layer's window messages: the creation
// parameters of WM_CREATE and PreCreateWindow, the data of WM_COPYDATA, a
// window's placement, and the files of WM_DROPFILES.
#include "platform/win/messages/WinTypes.h"

#include <string>

class CWnd;

// What a frame or view is created with; PreCreateWindow may change it.
struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    HMENU hMenu = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    DWORD style = 0;
    std::string lpszName;
    std::string lpszClass;
    DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// WM_COPYDATA: a block of bytes handed to a window.
struct COPYDATASTRUCT {
    UINT_PTR dwData = 0;
    DWORD cbData = 0;
    void* lpData = nullptr;
};
using PCOPYDATASTRUCT = COPYDATASTRUCT*;

// Where a top-level window lies: its normal rectangle (also while it is
// minimised or maximised) and how it is shown.
struct WINDOWPLACEMENT {
    UINT length = sizeof(WINDOWPLACEMENT);
    UINT flags = 0;
    UINT showCmd = 0;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};

// The files of one WM_DROPFILES (see DropFiles.h).
struct HDROP__;
using HDROP = HDROP__*;
