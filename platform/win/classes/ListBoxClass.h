#pragma once
// The "ListBox" class: single, multiple (LBS_MULTIPLESEL) or extended
// (LBS_EXTENDEDSEL) selection, LBS_SORT, multi-column lists
// (LBS_MULTICOLUMN, LB_SETCOLUMNWIDTH) and item data. With LBS_NOTIFY the
// user's selection change sends LBN_SELCHANGE and a double click
// LBN_DBLCLK; selecting by code sends nothing. LBN_SETFOCUS and
// LBN_KILLFOCUS follow the focus.
#include "platform/win/windows/WindowClass.h"

class QListWidget;

class ListBoxClass : public WindowClass {
public:
    ListBoxClass() : WindowClass("ListBox") {}
    QWidget* CreateWidget(QWidget* parent, const std::string& text, DWORD style) override;
    std::unique_ptr<CWnd> CreateWrapper() const override;
    void Connect(HWND hwnd) override;
    LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static LRESULT ListMessage(HWND hwnd, QListWidget& list, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT Selection(HWND hwnd, QListWidget& list, UINT message, WPARAM wParam, LPARAM lParam);
};
