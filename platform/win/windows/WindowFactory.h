#pragma once
// Builds and destroys windows: a control of a window class as a child of a
// window, with its wrapper, style, id and pixel rectangle; destruction with
// WM_DESTROY to the window and then its children, as the platform orders it.
#include "platform/win/graphics/CRect.h"

#include <string>

class CWnd;
class QWidget;
class WindowClass;

class WindowFactory {
public:
    // Creates the control; wrapper null gives it the class's own wrapper.
    static HWND CreateControl(WindowClass* windowClass, HWND parent, const std::string& text, DWORD style,
                              DWORD exStyle, int id, const RECT& pixels, CWnd* wrapper);
    // Registers a widget built elsewhere (dialogs, frames) and hooks the layer's events to it.
    static HWND Adopt(QWidget* widget, WindowClass* windowClass, int id, DWORD style, DWORD exStyle,
                      CWnd* wrapper);
    static BOOL Destroy(HWND hwnd);
    // Places a child in its parent's client area (below a menu bar, if any).
    static void PlaceChild(HWND child, const RECT& pixels);
    // Offset of the client area inside the widget (a menu bar's height).
    static int ClientTop(const QWidget* widget);
};
