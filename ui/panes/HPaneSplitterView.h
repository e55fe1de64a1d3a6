#pragma once
// A pane view whose content is split into a thin upper row and a lower row,
// each a pane view of its own, by a two-row splitter inside a child frame.
// The pane operations act on the lower row; the main frame places the
// panes of both rows once the view announces that its splitter exists.
#include "platform/win/frames/CFrameWnd.h"
#include "ui/panes/HPainBaseView.h"
#include "ui/panes/HSplitterWnd.h"

// Posted to the application's main window when the inner splitter and both
// of its views exist.
constexpr UINT kMsgPaneSplitterReady = WM_USER + 16;

// False at start-up; true once an inner splitter exists.
extern bool g_PaneSplitterReady;

class HPaneSplitterView_innerFrame : public CFrameWnd {
public:
    HPaneSplitterView_innerFrame();

    // A static splitter of two rows, an HPainBaseView in each, row 0 25
    // pixels high; then the ready flag and message. Fails as a whole.
    BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
    bool IsCreated() const { return m_created; }
    HSplitterWnd& Splitter() { return m_splitter; }
    // The view of a row; null before the splitter exists.
    HPainBaseView* RowView(int row);

protected:
    // The view owns this frame object; its window may go first.
    void PostNcDestroy() override {}

private:
    void OnSizeMessage(UINT type, int width, int height);

    HSplitterWnd m_splitter;
    bool m_created = false;
};

class HPaneSplitterView : public HPainBaseView {
    HS_DECLARE_DYNCREATE(HPaneSplitterView)

public:
    HPaneSplitterView();
    ~HPaneSplitterView() override;

    // Creates the inner frame's window over the client area, once.
    void OnInitialUpdate() override;
    // These act on the lower row's view; before it exists they do nothing
    // (GetPane answers null).
    void SetPane(std::unique_ptr<HPainBaseDlg> pane, UINT templateId, int showCommand, int fit) override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    HPainBaseDlg* GetPane() override;
    // The inner frame covers the view and lays its splitter out again.
    void ResizePane(UINT type, int width, int height) override;

    HPaneSplitterView_innerFrame& InnerFrame() { return *m_innerFrame; }

protected:
    void OnDestroyView();

private:
    HPainBaseView* LowerView();

    std::unique_ptr<HPaneSplitterView_innerFrame> m_innerFrame;
};
