#pragma once
// The window class of a grid's cell editor: an edit box (or drop-down list)
// like any other, so that screens can subclass it with their own edit
// controls, except that it wants every key, Enter, Esc and Tab included,
// and that keys reach the editor itself, which passes them through the
// grid's KeyDownEdit and KeyPressEdit events before it types them. Its
// instances are not registered by name: only grids create editors.
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WindowClass.h"

template <class Base> class FlexGridEditorClass : public Base {
public:
    LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_GETDLGCODE)
            return Base::WndProc(hwnd, message, wParam, lParam) | DLGC_WANTALLKEYS;
        if (message >= WM_KEYFIRST && message <= WM_KEYLAST)
            return WindowClass::DefaultProc(hwnd, message, wParam, lParam);
        return Base::WndProc(hwnd, message, wParam, lParam);
    }
};
