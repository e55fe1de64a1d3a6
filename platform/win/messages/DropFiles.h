#pragma once
// Files dropped on a window: a window that accepts files gets WM_DROPFILES
// with an HDROP that lists them (paths as bytes of the program's code
// page); the drop lives while the message is handled.
#include "platform/win/windows/WindowStructs.h"

#include <string>
#include <vector>

constexpr UINT WM_DROPFILES = 0x0233;

struct HDROP__ {
    std::vector<std::string> files;
    POINT point; // where the files were dropped, in the window's client area
};

// Lets the window take dropped files (or stops it).
void DragAcceptFiles(HWND hwnd, BOOL accept);
// index 0xFFFFFFFF: the number of files. Otherwise copies the path into the
// buffer (cut to its size) and returns the characters copied; with no
// buffer, returns the path's length.
UINT DragQueryFile(HDROP drop, UINT index, char* buffer, UINT size);
BOOL DragQueryPoint(HDROP drop, POINT* point);
// Ends the handling of a drop (the layer frees it when the message returns).
void DragFinish(HDROP drop);
// Sends WM_DROPFILES with these files to the window, as a drop does.
void SendDroppedFiles(HWND hwnd, const std::vector<std::string>& files, POINT point);
