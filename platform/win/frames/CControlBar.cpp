/*
 * Creates a bar's window inside its parent and refreshes its items on idle messages through the
 * parent frame.
 */
#include "platform/win/frames/CControlBar.h"

#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/frames/FrameworkWindowClass.h"

#include <QWidget>

HS_IMPLEMENT_DYNAMIC(CControlBar, CWnd);

CControlBar::CControlBar() {
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateMessage);
}

BOOL CControlBar::CreateBar(QWidget* widget, CWnd* parent, DWORD style, UINT id) {
    // Takes over the widget: it is deleted when creation is refused here, so the caller must not
    // use it after FALSE.
    if (m_hWnd || !parent || !parent->GetWidget()) {
        delete widget;
        return FALSE;
    }
    // The bar styles sit in the low 16 bits, except CBRS_GRIPPER, which is carried over by itself.
    m_dwStyle = style & 0xFFFF;
    if (style & CBRS_GRIPPER)
        m_dwStyle |= CBRS_GRIPPER;
    CREATESTRUCT cs;
    cs.hwndParent = parent->m_hWnd;
    cs.style = (style & (WS_VISIBLE | WS_DISABLED)) | WS_CHILD;
    cs.lpszClass = "AfxControlBar";
    HWND hwnd = FrameworkWindowClass::CreateWindowFor(this, widget, FrameworkWindowClass::Plain(), cs, id);
    if (!hwnd)
        return FALSE;
    if (CFrameWnd* frame = GetParentFrame())
        frame->RecalcLayout();
    return TRUE;
}

LRESULT CControlBar::OnIdleUpdateMessage(WPARAM wParam, LPARAM) {
    // A hidden bar skips the update work.
    if (!(GetStyle() & WS_VISIBLE))
        return 0;
    if (CFrameWnd* frame = GetParentFrame())
        OnUpdateCmdUI(frame, static_cast<BOOL>(wParam));
    return 0;
}
