#pragma once
// The window classes of the framework's own windows: "AfxFrameOrView" for
// frames and views, "AfxWnd" for splitters and control bars. Their classes
// build the widget (a frame needs a plain one, a form view a dialog's, a
// tool bar Qt's) and create it here, in the platform's order: the window
// exists with its style and id, then WM_CREATE runs, and an answer of -1
// destroys it again.
#include "platform/win/windows/WindowClass.h"
#include "platform/win/windows/WindowStructs.h"

#include <functional>

class FrameworkWindowClass : public WindowClass {
public:
    explicit FrameworkWindowClass(std::string name) : WindowClass(std::move(name)) {}
    QWidget* CreateWidget(QWidget* parent, const std::string& text, DWORD style) override;

    static WindowClass* FrameOrView();
    static WindowClass* Plain();

    // Adopts the widget as a window of the class for the wrapper: a child of
    // cs.hwndParent at cs.x, cs.y in its client area (WS_CHILD), else a
    // top-level window owned by it; sends WM_CREATE with cs. Null when
    // WM_CREATE refused (the window is then gone).
    // beforeCreate runs once the window exists, before WM_CREATE (a frame's menu bar).
    static HWND CreateWindowFor(CWnd* wrapper, QWidget* widget, WindowClass* windowClass, CREATESTRUCT& cs,
                                UINT id, const std::function<void(HWND)>& beforeCreate = {});
};
