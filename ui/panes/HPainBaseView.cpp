/*
 * Keeps one pane dialog alive inside a scrolling view, from its creation through resizing to its
 * destruction. SetPane releases the old pane, creates the new one, chooses the scroll sizes from
 * the show command and the fit flag, and sizes a shown pane through ResizePane, which also serves
 * the size messages. Creating a dialog can lead back into SetPane, so m_making counts the
 * creations under way.
 */
#include "ui/panes/HPainBaseView.h"

#include "ui/panes/HPainBaseDlg.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

HS_IMPLEMENT_DYNCREATE(HPainBaseView, CScrollView);

namespace {

const CSize kEmptyScrollSize(10, 10);

} // namespace

HPainBaseView::HPainBaseView() {
    ON_WM_SIZE(&HPainBaseView::OnSizeMessage);
    ON_WM_DESTROY(&HPainBaseView::OnDestroy);
}

HPainBaseView::~HPainBaseView() {
    ReleasePane();
}

BOOL HPainBaseView::PreCreateWindow(CREATESTRUCT& cs) {
    SetScrollSizes(MM_TEXT, kEmptyScrollSize);
    return CScrollView::PreCreateWindow(cs);
}

QWidget* HPainBaseView::CreateViewWidget(QWidget* parent, const CREATESTRUCT& cs) {
    QWidget* widget = CScrollView::CreateViewWidget(parent, cs);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    return widget;
}

void HPainBaseView::ReleasePane() {
    if (!m_pane)
        return;
    if (m_pane->GetSafeHwnd())
        m_pane->DestroyWindow();
    // The pane's own Create may still be on the call stack, and deleting the object now would
    // return into freed memory. SetPane empties the list once m_making is back at 0.
    if (m_making > 0)
        m_replacedWhileMaking.push_back(std::move(m_pane));
    m_pane.reset();
}

void HPainBaseView::OnDestroy() {
    ReleasePane();
    CView::OnDestroy();
}

void HPainBaseView::SetPane(std::unique_ptr<HPainBaseDlg> pane, UINT templateId, int showCommand, int fit) {
    ReleasePane();
    m_pane = std::move(pane);
    m_fit = fit;
    if (m_pane) {
        HPainBaseDlg* made = m_pane.get();
        ++m_making;
        made->Create(templateId, this);
        --m_making;
        if (m_pane.get() == made)
            made->ShowWindow(showCommand);
        if (m_making == 0)
            m_replacedWhileMaking.clear();
    }
    // Read after Create, because the pane learns its design size in OnInitDialog; before that both
    // values are 0.
    const CSize initial =
        m_pane ? CSize(m_pane->GetInitialWidth(), m_pane->GetInitialHeight()) : kEmptyScrollSize;
    if (showCommand != SW_SHOW) {
        SetScrollSizes(MM_TEXT, kEmptyScrollSize);
    } else if (fit) {
        SetScrollSizes(MM_TEXT, initial);
    } else {
        SetScrollSizes(MM_TEXT, kEmptyScrollSize);
        SetScaleToFitSize(initial);
    }
    // A view whose size does not change gets no size message for its new
    // pane, which would keep its design size: it takes the view's size now.
    CRect client;
    if (m_pane && showCommand == SW_SHOW && GetSafeHwnd()) {
        GetClientRect(&client);
        if (client.Width() > 0 && client.Height() > 0)
            ResizePane(SIZE_RESTORED, client.Width(), client.Height());
    }
}

void HPainBaseView::OnSizeMessage(UINT type, int, int) {
    CRect client;
    GetClientRect(&client);
    ResizePane(type, client.Width(), client.Height());
}

void HPainBaseView::ResizePane(UINT type, int width, int height) {
    CScrollView::OnSize(type, width, height);
    if (!m_pane || !m_pane->GetSafeHwnd())
        return;
    if (m_fit) {
        // The view goes back to its origin first, since MoveWindow places the pane in client
        // coordinates and knows nothing of a scroll offset. A pane designed 800 wide stays 800
        // wide in a view of 600.
        ScrollToPosition(POINT{0, 0});
        width = std::max(width, m_pane->GetInitialWidth());
        height = std::max(height, m_pane->GetInitialHeight());
    }
    m_pane->MoveWindow(0, 0, width, height);
    Invalidate();
}

HPainBaseDlg* HPainBaseView::GetPane() {
    return m_pane.get();
}

void HPainBaseView::OnUpdate(CView*, LPARAM hint, CObject*) {
    if (hint == 0 && m_pane && m_pane->GetSafeHwnd())
        m_pane->RefreshFromImage();
}
