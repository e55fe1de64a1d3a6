#pragma once
// The dialog window class ("#32770"): the default processing of dialogs -
// default button id, WM_CLOSE as Cancel, focus moves by WM_NEXTDLGCTL.
#include "platform/win/windows/WindowClass.h"

class DialogClass : public WindowClass {
public:
    DialogClass() : WindowClass("#32770") {}
    QWidget* CreateWidget(QWidget* parent, const std::string& text, DWORD style) override;
    LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
    // The one instance dialogs are created with.
    static DialogClass* Get();
    // Focuses a control the way the dialog manager does (an edit's text is selected).
    static void FocusControl(HWND control);

private:
    static LRESULT SetDefaultId(HWND hwnd, int id);
    static void NextControl(HWND hwnd, WPARAM wParam, LPARAM lParam);
};
