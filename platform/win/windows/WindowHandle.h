#pragma once
// What the layer keeps for each window beside its Qt widget. An HWND points
// to one of these; only the window layer and its sibling platform folders
// (frames, grid) look inside.
#include "platform/win/messages/WinTypes.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <map>
#include <memory>

#include "platform/win/menus/MenuHandle.h"

class CFont;
class CWnd;
class QTimer;
class WindowClass;

struct HWND__ {
    QPointer<QWidget> widget;
    CWnd* wnd = nullptr;              // the wrapper messages go to
    std::unique_ptr<CWnd> defaultWnd; // the layer's own wrapper, while no screen object took over
    WindowClass* windowClass = nullptr;
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::uint64_t serial = 0;
    bool alive = true;
    bool destroying = false;
    int clientTop = 0;     // height of a menu bar above the client area
    int clientRight = 0;   // width of a vertical scroll bar right of the client area
    int clientBottom = 0;  // height of a horizontal scroll bar below it
    CFont* font = nullptr; // the font of WM_SETFONT / WM_GETFONT
    HMENU menu = nullptr;  // the window's menu bar
    std::shared_ptr<HMENU__> menuKeep;
    std::map<UINT_PTR, QTimer*> timers;
};
