/*
 * Creates the cell's dialog at the initial update, then passes sizes and commands on to it. The
 * cell index, worked out from window ids, chooses the dialog template and names the view in the
 * log.
 */
#include "SamplePaneView.h"

#include "SampleIds.h"
#include "SampleLog.h"

#include "platform/win/frames/FrameDefs.h"

HS_IMPLEMENT_DYNCREATE(SamplePaneView, CView);

SamplePaneView::SamplePaneView() {
    ON_WM_SIZE(&SamplePaneView::OnSize);
}

// Ids advance by 16 for a row and by 1 for a column. A splitter at offset 32 is row 2, and its
// view at offset 1 is column 1, so the index is 2 * 2 + 1 = 5.
int SamplePaneView::CellIndex() const {
    CWnd* rowSplitter = GetParent();
    int outerRow =
        rowSplitter ? (rowSplitter->GetDlgCtrlID() - static_cast<int>(AFX_IDW_PANE_FIRST)) / 16 : 0;
    int column = (GetDlgCtrlID() - static_cast<int>(AFX_IDW_PANE_FIRST)) % 16;
    return outerRow * 2 + column;
}

void SamplePaneView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    if (m_pane)
        return;
    m_pane = std::make_unique<SamplePane>(IDD_FIRST_PANE + static_cast<UINT>(CellIndex()));
    if (!m_pane->Create(m_pane->GetTemplateId(), this))
        return;
    CRect client;
    GetClientRect(&client);
    m_pane->MoveWindow(&client);
    m_pane->ShowWindow(SW_SHOW);
}

void SamplePaneView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {
    CView::OnUpdate(sender, hint, hintObject);
    SampleLog::Write("update " + std::to_string(CellIndex()));
}

BOOL SamplePaneView::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
    // m_pane stays set when Create fails, so the window handle is checked too.
    if (m_pane && m_pane->m_hWnd && m_pane->OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    return CView::OnCmdMsg(nID, nCode, pExtra);
}

void SamplePaneView::OnSize(UINT, int cx, int cy) {
    if (m_pane && m_pane->m_hWnd)
        m_pane->MoveWindow(0, 0, cx, cy);
}
