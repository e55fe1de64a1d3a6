/*
 * Turns a dialog template into a scrolling child window that a frame can hold as a view. Create
 * builds the window from the template, sends it WM_CREATE and only then sets the scroll area to
 * the template's size. After that OnInitialUpdate moves data into the controls through UpdateData,
 * and OnActivateView saves and restores the focused control through m_hWndFocus.
 */
#include "platform/win/frames/CFormView.h"

#include "platform/sys/core/DebugOutput.h"
#include "platform/win/dialogs/CDataExchange.h"
#include "platform/win/dialogs/DialogBuilder.h"
#include "platform/win/dialogs/DialogClass.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/windows/WindowFactory.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QWidget>

HS_IMPLEMENT_DYNAMIC(CFormView, CScrollView);

CFormView::CFormView(UINT templateId) : m_nIDTemplate(templateId) {}

BOOL CFormView::Create(const char*, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                       UINT id, CCreateContext* context) {
    if (m_hWnd || !parent || !parent->m_hWnd)
        return FALSE;
    const DialogTemplate* found = ResourceLoader::Current().FindDialog(m_nIDTemplate);
    if (!found) {
        DebugPrintf("CFormView: dialog template %u is missing\n", m_nIDTemplate);
        return FALSE;
    }
    // The template becomes a child window with the view's style, at the view's place.
    DialogTemplate form = *found;
    // WS_VISIBLE is dropped here and again from the window's style below, so the form stays hidden
    // until setVisible applies the caller's style at the end.
    form.style = (form.style & ~(WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_VISIBLE)) | WS_CHILD;
    form.x = form.y = 0;
    std::string error;
    HWND hwnd = DialogBuilder::Create(form, this, parent->m_hWnd, &error);
    if (!hwnd) {
        OutputDebugString(error + "\n");
        return FALSE;
    }
    QWidget* widget = hwnd->widget;
    // Read before PlaceChild gets the caller's rect, because this size becomes the scroll area;
    // CFrameWnd::CreateView, for one, passes an empty rect.
    QSize templateSize = widget->size();
    hwnd->id = static_cast<int>(id);
    hwnd->style = (hwnd->style & ~WS_VISIBLE) | (style & ~WS_VISIBLE) | WS_CHILD;
    widget->setAutoFillBackground(true);
    WindowFactory::PlaceChild(hwnd, rect);
    CREATESTRUCT cs;
    cs.lpCreateParams = context;
    cs.hwndParent = parent->m_hWnd;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.style = hwnd->style;
    cs.lpszName = windowName ? windowName : "";
    // A WM_CREATE handler may destroy the window, so the serial taken beforehand tells whether the
    // handle still means the same window.
    std::uint64_t serial = hwnd->serial;
    if (MessageDispatch::Send(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        if (WindowRegistry::IsLive(hwnd, serial))
            WindowFactory::Destroy(hwnd);
        return FALSE;
    }
    if (!WindowRegistry::IsLive(hwnd, serial))
        return FALSE;
    SetScrollSizes(MM_TEXT, CSize(templateSize.width(), templateSize.height()));
    widget->setVisible((style & WS_VISIBLE) != 0);
    return TRUE;
}

BOOL CFormView::UpdateData(BOOL saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return exchange.Failed() ? FALSE : TRUE;
}

void CFormView::OnInitialUpdate() {
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

void CFormView::OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) {
    CWnd* focus = GetFocus();
    if (!activate) {
        // Remember the control to give the focus back to.
        if (focus && IsChild(focus))
            m_hWndFocus = focus->m_hWnd;
        return;
    }
    // If the focus is already in this view it stays put, so the user is not thrown out of the
    // control in use.
    if (activateView != this || (focus && (focus == this || IsChild(focus))))
        return;
    HWND target = m_hWndFocus;
    // The remembered control may have gone since, so it counts only while it is live and still
    // inside this view; otherwise a tab stop is looked up.
    if (!WindowRegistry::IsLive(target) || !target->wnd || !IsChild(target->wnd)) {
        CWnd* first = GetNextDlgTabItem(nullptr);
        target = first ? first->m_hWnd : nullptr;
    }
    if (target)
        DialogClass::FocusControl(target);
    else
        SetFocus();
}
