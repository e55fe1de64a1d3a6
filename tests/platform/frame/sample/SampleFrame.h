#pragma once
// The sample's main frame, in the shape of the program's: menu, tool bar
// and a status bar of five panes above an outer splitter of three rows,
// each row a splitter of two columns with a pane view in each cell. It
// marks itself with the window property named after the program, opens
// files dropped on it or handed over by a second start, and takes Copy,
// Upload and Download itself (Download only while allowed).
#include "platform/win/frames/CFrameWnd.h"
#include "platform/win/frames/CSplitterWnd.h"
#include "platform/win/frames/CStatusBar.h"
#include "platform/win/frames/CToolBar.h"

#include <functional>

class SamplePaneView;

class SampleFrame : public CFrameWnd {
    HS_DECLARE_DYNCREATE(SampleFrame)

public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;

    SamplePaneView* Cell(int index) const;
    CSplitterWnd& Outer() { return m_outer; }
    CSplitterWnd& Row(int row) { return m_rows[row]; }

    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
    bool m_downloadAllowed = false;
    // What Upload does besides writing it down, as a command whose work
    // shows its progress runs the events meanwhile.
    std::function<void()> m_uploadWork;

protected:
    SampleFrame();
    int OnCreate(LPCREATESTRUCT cs);
    void OnDestroy();
    BOOL OnCopyData(CWnd* sender, COPYDATASTRUCT* data);
    void OnDropFiles(HDROP drop);
    void OnEditCopy();
    void OnUpload();
    void OnDownload();
    void OnUpdateDownload(CCmdUI* cmdUI);

private:
    CSplitterWnd m_outer;
    CSplitterWnd m_rows[3];
};
