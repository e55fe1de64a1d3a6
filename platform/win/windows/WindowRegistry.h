#pragma once
// The table of live windows: widget to HWND, HWND liveness for other
// threads, and the release of a window's record when its widget goes.
#include "platform/win/windows/WindowHandle.h"

class WindowRegistry {
public:
    // Creates the record of a widget the layer built; the record lives until the widget is deleted.
    static HWND Register(QWidget* widget, WindowClass* windowClass, int id, DWORD style, DWORD exStyle);
    // The window of exactly this widget, or null.
    static HWND FromWidget(const QWidget* widget);
    // The window of the widget or of its nearest registered ancestor (Qt's inner parts of a control).
    static HWND FromWidgetOrAncestor(const QWidget* widget);
    // The same, looking no further than the widget's own top-level window: a
    // top-level window the layer did not build (a message box, a file
    // dialog) has none, even when one of the layer's windows owns it.
    static HWND FromWidgetInWindow(const QWidget* widget);
    // Whether the window still exists; safe from any thread.
    static bool IsLive(HWND hwnd);
    // The serial of a live window (0 when it is gone); safe from any thread.
    static std::uint64_t SerialOf(HWND hwnd);
    // Whether the window still exists and is the one that had this serial.
    static bool IsLive(HWND hwnd, std::uint64_t serial);
    // Ends a window's life for every thread; its record stays until the widget is deleted.
    static void MarkDead(HWND hwnd);
};
