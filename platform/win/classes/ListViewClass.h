#pragma once
// The list-view class ("SysListView32"), shown in report view whatever its
// view style: a header of columns and rows of texts. LVS_SINGLESEL allows
// one selected item; LVS_SHOWSELALWAYS keeps the selection painted without
// the focus (in the button face colour); LVS_NOSORTHEADER makes the header
// unclickable. Rows are painted in the colours the parent answers to
// NM_CUSTOMDRAW (CDDS_ITEMPREPAINT after a CDRF_NOTIFYITEMDRAW answer to
// CDDS_PREPAINT), with grid lines under LVS_EX_GRIDLINES.
#include "platform/win/windows/WindowClass.h"

class ListViewClass : public WindowClass {
public:
    ListViewClass() : WindowClass("SysListView32") {}
    QWidget* CreateWidget(QWidget* parent, const std::string& text, DWORD style) override;
    std::unique_ptr<CWnd> CreateWrapper() const override;
    void Connect(HWND hwnd) override;
    LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
};
