#pragma once
// The tab control class ("SysTabControl32"): a row of tabs over a framed
// panel. The pages are the screen's own child dialogs, placed over the
// panel. A click on another tab (or an arrow key) sends TCN_SELCHANGING
// (a non-zero answer keeps the current tab), then TCN_SELCHANGE; selecting
// by code (TCM_SETCURSEL) sends neither.
#include "platform/win/windows/WindowClass.h"

class TabControlClass : public WindowClass {
public:
    TabControlClass() : WindowClass("SysTabControl32") {}
    QWidget* CreateWidget(QWidget* parent, const std::string& text, DWORD style) override;
    std::unique_ptr<CWnd> CreateWrapper() const override;
    void Connect(HWND hwnd) override;
    LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
};
