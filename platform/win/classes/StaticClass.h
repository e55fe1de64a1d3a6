#pragma once
// The "Static" class: texts (left, centred, right, word-wrapped unless
// SS_LEFTNOWORDWRAP or SS_SIMPLE), etched lines and frames, filled
// rectangles and pictures (SS_BITMAP, given by STM_SETIMAGE). A text's "&"
// mnemonic moves the focus to the next control that takes the focus
// (SS_NOPREFIX shows "&" as written). With SS_NOTIFY a click sends
// STN_CLICKED and a double click STN_DBLCLK.
#include "platform/win/windows/WindowClass.h"

class StaticClass : public WindowClass {
public:
    StaticClass() : WindowClass("Static") {}
    QWidget* CreateWidget(QWidget* parent, const std::string& text, DWORD style) override;
    std::unique_ptr<CWnd> CreateWrapper() const override;
    void AfterDialogCreated(HWND hwnd) override;
    LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static void SetText(HWND hwnd, const std::string& text);
};
