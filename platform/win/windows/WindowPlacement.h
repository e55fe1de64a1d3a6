#pragma once
// Placement and activation of windows: the normal rectangle and show state
// of a top-level window (kept while it is minimised or maximised), whether
// it is minimised (iconic) or maximised (zoomed), bringing it to the front,
// and the pop-up (a modal dialog) that is active over it.
#include "platform/win/windows/WindowStructs.h"

// Show states of WINDOWPLACEMENT::flags.
constexpr UINT WPF_SETMINPOSITION = 0x0001;
constexpr UINT WPF_RESTORETOMAXIMIZED = 0x0002;

// A top-level window's rectangle is on the screen with its frame; a child's
// is in its parent's client area.
BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement);
// Sets the normal rectangle and shows the window as showCmd says (SW_HIDE
// leaves it hidden; a maximised or minimised window keeps the rectangle for
// when it is restored).
BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement);
BOOL IsIconic(HWND hwnd);
BOOL IsZoomed(HWND hwnd);
// Raises the window's top-level window and gives it the activation.
BOOL SetForegroundWindow(HWND hwnd);
// The modal pop-up open over the window, or the window itself when there is none.
HWND GetLastActivePopup(HWND hwnd);

// A top-level window's client area on the screen, its menu bar included, in
// its normal state: the part of the window that is the program's whatever
// frame the window manager draws around it.
BOOL GetWindowClientPlacement(HWND hwnd, RECT* client);
// Puts the client area of a window in its normal state there, as
// SetWindowPos would (WM_MOVE, WM_SIZE); FALSE for a maximised or minimised
// window, whose normal rectangle stays.
BOOL SetWindowClientPlacement(HWND hwnd, const RECT& client);
// The width of the window's frame on each side: left, top (the title bar),
// right, bottom, in its normal state (NormalFrameMargins). Before the window
// shows, the frame it will get.
RECT GetWindowFrameWidths(HWND hwnd);
// The part of the window's screen (the primary screen for no window) that
// windows may cover: the screen without the desktop's panels.
RECT GetWorkArea(HWND hwnd);
