#pragma once
// The progress bar class ("msctls_progress32"): a range (0-100 at first),
// a position kept inside it, a step for PBM_STEPIT, which starts over from
// the low end once it passes the high end.
#include "platform/win/windows/WindowClass.h"

class ProgressClass : public WindowClass {
public:
    ProgressClass() : WindowClass("msctls_progress32") {}
    QWidget* CreateWidget(QWidget* parent, const std::string& text, DWORD style) override;
    std::unique_ptr<CWnd> CreateWrapper() const override;
    LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
};

// PBM_GETRANGE's answer record.
struct PBRANGE {
    int iLow = 0;
    int iHigh = 0;
};
