#pragma once
// The "Button" class: push buttons, check boxes (two- and three-state,
// automatic or not), radio buttons (automatic ones clear the others of
// their WS_GROUP group) and group boxes (FramingBox: the caption's mnemonic
// leads into the box). BN_CLICKED on a click (and BM_CLICK); BN_SETFOCUS and
// BN_KILLFOCUS only with BS_NOTIFY.
#include "platform/win/windows/WindowClass.h"

class ButtonClass : public WindowClass {
public:
    ButtonClass() : WindowClass("Button") {}
    QWidget* CreateWidget(QWidget* parent, const std::string& text, DWORD style) override;
    std::unique_ptr<CWnd> CreateWrapper() const override;
    void Connect(HWND hwnd) override;
    LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

    // Checks an automatic radio button and clears the others of its group.
    static void CheckInGroup(HWND radio);

private:
    static LRESULT GetCheck(HWND hwnd);
    static void SetCheck(HWND hwnd, WPARAM check);
    static void SetStyle(HWND hwnd, DWORD type);
};
