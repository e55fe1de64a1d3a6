/*
 * Ties a view's lifetime to its window and its document. Create fills a CREATESTRUCT and has
 * FrameworkWindowClass make the window; during WM_CREATE, OnCreate adds the view to the context's
 * document. At the end OnDestroy clears the frame's active view, PostNcDestroy deletes the object,
 * and the destructor takes it off the document.
 */
#include "platform/win/frames/CView.h"

#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/frames/FrameworkWindowClass.h"
#include "platform/win/framework/CCreateContext.h"
#include "platform/win/framework/CDocument.h"

#include <QWidget>

HS_IMPLEMENT_DYNAMIC(CView, CWnd);

CView::CView() {
    ON_WM_CREATE(&CView::OnCreate);
    ON_WM_DESTROY(&CView::OnDestroy);
    ON_MESSAGE(WM_INITIALUPDATE, &CView::OnInitialUpdateMessage);
}

CView::~CView() {
    if (m_pDocument)
        m_pDocument->RemoveView(this);
}

BOOL CView::PreCreateWindow(CREATESTRUCT&) {
    return TRUE;
}

QWidget* CView::CreateViewWidget(QWidget* parent, const CREATESTRUCT&) {
    auto* widget = new QWidget(parent);
    widget->setAutoFillBackground(true);
    widget->setFocusPolicy(Qt::ClickFocus);
    return widget;
}

BOOL CView::Create(const char* className, const char* windowName, DWORD style, const RECT& rect, CWnd* parent,
                   UINT id, CCreateContext* context) {
    if (m_hWnd || !parent || !parent->GetWidget())
        return FALSE;
    CREATESTRUCT cs;
    cs.lpCreateParams = context;
    cs.hwndParent = parent->m_hWnd;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.style = style | WS_CHILD;
    cs.lpszName = windowName ? windowName : "";
    // The name is only carried in cs; the window's class is FrameOrView() whatever className says.
    cs.lpszClass = className ? className : "AfxFrameOrView";
    if (!PreCreateWindow(cs))
        return FALSE;
    QWidget* widget = CreateViewWidget(parent->GetWidget(), cs);
    // No window exists yet, so FALSE here leaves the view object alive, unlike a failed WM_CREATE
    // below.
    if (!widget)
        return FALSE;
    // A view whose WM_CREATE fails is destroyed, and deletes itself with its window.
    return FrameworkWindowClass::CreateWindowFor(this, widget, FrameworkWindowClass::FrameOrView(), cs, id)
               ? TRUE
               : FALSE;
}

int CView::OnCreate(LPCREATESTRUCT cs) {
    auto* context = static_cast<CCreateContext*>(cs->lpCreateParams);
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy() {
    // Without this the frame would keep pointing at a view that PostNcDestroy is about to delete.
    if (CFrameWnd* frame = GetParentFrame())
        if (frame->GetActiveView() == this)
            frame->SetActiveView(nullptr, FALSE);
}

void CView::PostNcDestroy() {
    // The view must therefore come from new, and nothing may touch it after its window is gone.
    delete this;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM) {
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate() {
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*) {
    Invalidate(TRUE);
}

void CView::OnActivateView(BOOL activate, CView* activateView, CView*) {
    if (!activate || activateView != this)
        return;
    CWnd* focus = GetFocus();
    if (focus != this && !IsChild(focus))
        SetFocus();
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    // CN_COMMAND_QUERY takes the same route, so the document is asked about commands the view does
    // not handle.
    return m_pDocument ? m_pDocument->OnCmdMsg(nID, nCode, pExtra) : FALSE;
}
