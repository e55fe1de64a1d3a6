/*
 * Nests a child frame with a two-row splitter in a pane view and forwards the pane operations to
 * the view in the lower row. OnInitialUpdate creates the frame, whose OnCreateClient builds the
 * splitter and both row views and then announces them. Until that is done LowerView answers null,
 * and a pane handed to SetPane is deleted unused. A new size passes from the view to the frame and
 * from there to the row views, with WM_SIZE posted at both steps.
 */
#include "ui/panes/HPaneSplitterView.h"

#include "platform/win/framework/CWinApp.h"
#include "ui/panes/HPainBaseDlg.h"

HS_IMPLEMENT_DYNCREATE(HPaneSplitterView, HPainBaseView);

bool g_PaneSplitterReady = false;

namespace {

const CSize kRowViewSize(200, 300);
constexpr int kUpperRowHeight = 25;
constexpr int kUpperRow = 0;
constexpr int kLowerRow = 1;

// Width goes into the low word and height into the high word, as WM_SIZE carries them: 640 x 480
// becomes 0x01E00280.
LPARAM SizeParam(const CRect& rect) {
    return MAKELPARAM(static_cast<unsigned>(rect.Width()), static_cast<unsigned>(rect.Height()));
}

} // namespace

HPaneSplitterView_innerFrame::HPaneSplitterView_innerFrame() {
    ON_WM_SIZE(&HPaneSplitterView_innerFrame::OnSizeMessage);
}

BOOL HPaneSplitterView_innerFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext*) {
    if (!m_splitter.CreateStatic(this, 2, 1, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST))
        return FALSE;
    // The row views hear of document changes through the outer view only.
    for (int row : {kUpperRow, kLowerRow})
        if (!m_splitter.CreateView(row, 0, RUNTIME_CLASS(HPainBaseView), kRowViewSize, nullptr))
            return FALSE;
    m_splitter.SetRowInfo(kUpperRow, kUpperRowHeight, kUpperRowHeight);
    m_splitter.RecalcLayout();
    g_PaneSplitterReady = true;
    // Posted, not sent: m_created is still false here, so a handler running at once would get null
    // from RowView.
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd)
        app->m_pMainWnd->PostMessage(kMsgPaneSplitterReady);
    m_created = true;
    return TRUE;
}

HPainBaseView* HPaneSplitterView_innerFrame::RowView(int row) {
    if (!m_created || !m_splitter.GetSafeHwnd())
        return nullptr;
    return dynamic_cast<HPainBaseView*>(m_splitter.GetPane(row, 0));
}

void HPaneSplitterView_innerFrame::OnSizeMessage(UINT type, int width, int height) {
    CFrameWnd::OnSize(type, width, height);
    // Size messages can arrive while the frame is still being created, before the splitter has its
    // views.
    if (!m_created || !m_splitter.GetSafeHwnd())
        return;
    CRect frame;
    GetWindowRect(&frame);
    m_splitter.MoveWindow(0, 0, frame.Width(), frame.Height());
    for (int row : {kUpperRow, kLowerRow}) {
        CWnd* view = m_splitter.GetPane(row, 0);
        if (!view || !view->GetSafeHwnd())
            continue;
        CRect rect;
        view->GetWindowRect(&rect);
        // Posted even if the row kept its size, so that its pane is laid out again. The row view
        // reads its own client area and ignores the size carried here.
        view->PostMessage(WM_SIZE, SIZE_RESTORED, SizeParam(rect));
    }
}

HPaneSplitterView::HPaneSplitterView() : m_innerFrame(std::make_unique<HPaneSplitterView_innerFrame>()) {
    ON_WM_DESTROY(&HPaneSplitterView::OnDestroyView);
}

HPaneSplitterView::~HPaneSplitterView() = default;

void HPaneSplitterView::OnInitialUpdate() {
    if (!m_innerFrame->GetSafeHwnd()) {
        CRect client;
        GetClientRect(&client);
        m_innerFrame->Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_MAXIMIZE, client, this);
    }
    HPainBaseView::OnInitialUpdate();
}

void HPaneSplitterView::OnDestroyView() {
    // Only the window goes here. The frame's PostNcDestroy does nothing, so the object lives until
    // m_innerFrame deletes it.
    if (m_innerFrame->GetSafeHwnd())
        m_innerFrame->DestroyWindow();
    HPainBaseView::OnDestroy();
}

HPainBaseView* HPaneSplitterView::LowerView() {
    return m_innerFrame->RowView(kLowerRow);
}

void HPaneSplitterView::SetPane(std::unique_ptr<HPainBaseDlg> pane, UINT templateId, int showCommand,
                                int fit) {
    if (HPainBaseView* lower = LowerView())
        lower->SetPane(std::move(pane), templateId, showCommand, fit);
}

void HPaneSplitterView::OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) {
    if (HPainBaseView* lower = LowerView())
        lower->OnUpdate(sender, hint, hintObject);
}

HPainBaseDlg* HPaneSplitterView::GetPane() {
    HPainBaseView* lower = LowerView();
    return lower ? lower->GetPane() : nullptr;
}

void HPaneSplitterView::ResizePane(UINT type, int width, int height) {
    CScrollView::OnSize(type, width, height);
    if (!m_innerFrame->GetSafeHwnd())
        return;
    CRect view;
    GetWindowRect(&view);
    m_innerFrame->MoveWindow(0, 0, view.Width(), view.Height());
    m_innerFrame->PostMessage(WM_SIZE, SIZE_RESTORED, SizeParam(view));
}
