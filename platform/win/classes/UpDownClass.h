#pragma once
// The up-down class ("msctls_updown32"): two arrows that step a position
// within a range whose ends may be given either way round (up always moves
// towards the upper end; the range starts as 100 to 0). Each step sends
// UDN_DELTAPOS first (a non-zero answer cancels the change), then
// WM_VSCROLL (WM_HSCROLL with UDS_HORZ) with SB_THUMBPOSITION and the
// position; releasing the mouse sends SB_ENDSCROLL. A buddy edit
// (UDS_AUTOBUDDY: the control before it) is placed beside it
// (UDS_ALIGNRIGHT, UDS_ALIGNLEFT), shows the position (UDS_SETBUDDYINT) and
// steps it with the arrow keys (UDS_ARROWKEYS).
#include "platform/win/windows/WindowClass.h"

class UpDownClass : public WindowClass {
public:
    UpDownClass() : WindowClass("msctls_updown32") {}
    QWidget* CreateWidget(QWidget* parent, const std::string& text, DWORD style) override;
    std::unique_ptr<CWnd> CreateWrapper() const override;
    void Connect(HWND hwnd) override;
    void AfterDialogCreated(HWND hwnd) override;
    LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

    // One press of an arrow, as the user makes it.
    static void Step(HWND hwnd, bool up);
    static void EndScroll(HWND hwnd);

private:
    static HWND SetBuddy(HWND hwnd, HWND buddy);
    static void ShowInBuddy(HWND hwnd);
    static bool ReadBuddy(HWND hwnd);
};
