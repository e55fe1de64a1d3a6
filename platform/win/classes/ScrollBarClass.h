#pragma once
// The "ScrollBar" class: a scroll bar control (SBS_HORZ, SBS_VERT). Like
// the platform's, it does not move by itself: each user action sends
// WM_HSCROLL or WM_VSCROLL to the parent (SB_LINE..., SB_PAGE...,
// SB_THUMBTRACK while dragging, SB_THUMBPOSITION and SB_ENDSCROLL when
// released; with the focus, the arrow, page, Home and End keys send their
// steps and SB_ENDSCROLL as they are released) and the thumb stays where the
// parent puts it with SBM_SETPOS.
#include "platform/win/windows/WindowClass.h"

class ScrollBarClass : public WindowClass {
public:
    ScrollBarClass() : WindowClass("ScrollBar") {}
    QWidget* CreateWidget(QWidget* parent, const std::string& text, DWORD style) override;
    std::unique_ptr<CWnd> CreateWrapper() const override;
    void Connect(HWND hwnd) override;
    LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
};
