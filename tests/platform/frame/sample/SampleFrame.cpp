/*
 * Builds the main window and answers what reaches it. PreCreateWindow sets the size, OnCreate adds
 * the bars and OnCreateClient the six panes; a failed step is reported by the return value. Files
 * dropped on the window or handed over by another process both end in the application's
 * OpenDocumentFile. The command handlers write to the log, which shows that the frame took the
 * command and not a pane.
 */
#include "SampleFrame.h"

#include "SampleIds.h"
#include "SampleLog.h"
#include "SamplePaneView.h"

#include "platform/win/framework/CCmdUI.h"
#include "platform/win/framework/CWinApp.h"

#include <QEvent>
#include <QWidget>

HS_IMPLEMENT_DYNCREATE(SampleFrame, CFrameWnd);

namespace {

// The second separator is pane 1, which OnCreate makes 200 wide and fills with text.
constexpr UINT kIndicators[] = {ID_SEPARATOR, ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                ID_INDICATOR_SCRL};

// Writes down when the frame is minimised or shown again (what a second start does to it).
class StateWatcher : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange)
            SampleLog::Write(static_cast<QWidget*>(object)->isMinimized() ? "state minimized"
                                                                          : "state normal");
        // False lets the event go on to the widget, so the watcher only observes.
        return false;
    }
};

} // namespace

SampleFrame::SampleFrame() {
    ON_WM_CREATE(&SampleFrame::OnCreate);
    ON_WM_DESTROY(&SampleFrame::OnDestroy);
    ON_WM_COPYDATA(&SampleFrame::OnCopyData);
    ON_WM_DROPFILES(&SampleFrame::OnDropFiles);
    ON_COMMAND(ID_EDIT_COPY, &SampleFrame::OnEditCopy);
    ON_COMMAND(ID_RADIO_UPLOAD, &SampleFrame::OnUpload);
    ON_COMMAND(ID_RADIO_DOWNLOAD, &SampleFrame::OnDownload);
    ON_UPDATE_COMMAND_UI(ID_RADIO_DOWNLOAD, &SampleFrame::OnUpdateDownload);
}

BOOL SampleFrame::PreCreateWindow(CREATESTRUCT& cs) {
    cs.cx = 800;
    cs.cy = 600;
    cs.dwExStyle |= WS_EX_ACCEPTFILES;
    return CFrameWnd::PreCreateWindow(cs);
}

int SampleFrame::OnCreate(LPCREATESTRUCT cs) {
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS |
                                   CBRS_FLYBY) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 5))
        return -1;
    m_wndStatusBar.SetPaneInfo(1, ID_SEPARATOR, SBPS_NORMAL, 200);
    m_wndStatusBar.SetPaneText(1, "COM1 / 460800bps");
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    // OnDestroy removes the property under the same name, which is also the one SampleApp gives to
    // InstanceHandOver.
    SetProp(AfxGetApp()->m_pszExeName, this);
    GetWidget()->installEventFilter(new StateWatcher);
    return 0;
}

BOOL SampleFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
    if (!m_outer.CreateStatic(this, 3, 1))
        return FALSE;
    const int heights[] = {90, 200, 200};
    // Each inner splitter takes the child id of its row in the outer one.
    // SamplePaneView::CellIndex works back from that id to the row, so another id here would give
    // the panes wrong indexes.
    for (int row = 0; row < 3; ++row) {
        if (!m_rows[row].CreateStatic(&m_outer, 1, 2, WS_CHILD | WS_VISIBLE,
                                      static_cast<UINT>(m_outer.IdFromRowCol(row, 0))) ||
            !m_rows[row].CreateView(0, 0, RUNTIME_CLASS(SamplePaneView), CSize(500, heights[row]), context) ||
            !m_rows[row].CreateView(0, 1, RUNTIME_CLASS(SamplePaneView), CSize(300, heights[row]), context))
            return FALSE;
    }
    // The numbers after the row are its ideal and its minimum height.
    m_outer.SetRowInfo(0, 90, 70);
    m_outer.SetRowInfo(1, 200, 0);
    m_outer.SetRowInfo(2, 200, 0);
    m_outer.RecalcLayout();
    return TRUE;
}

// Cells count row by row from 0 to 5: index 3 gives row 3 / 2 = 1 and column 3 % 2 = 1.
SamplePaneView* SampleFrame::Cell(int index) const {
    return dynamic_cast<SamplePaneView*>(m_rows[index / 2].GetPane(0, index % 2));
}

void SampleFrame::OnDestroy() {
    // The program's frame saves what its document holds here: the document must still be there.
    SampleLog::Write(GetActiveDocument() ? "destroyed with its document" : "destroyed alone");
    RemoveProp(AfxGetApp()->m_pszExeName);
}

BOOL SampleFrame::OnCopyData(CWnd*, COPYDATASTRUCT* data) {
    if (!data || !data->lpData || data->cbData == 0)
        return FALSE;
    // The last byte is dropped as the closing null: "a.txt" comes as 6 bytes and gives 5
    // characters, and a single byte gives an empty name.
    std::string file(static_cast<const char*>(data->lpData), data->cbData - 1);
    SampleLog::Write("handed " + file);
    // An empty name or a disabled window opens nothing, but the message still counts as taken.
    if (!file.empty() && IsWindowEnabled())
        AfxGetApp()->OpenDocumentFile(file);
    return TRUE;
}

void SampleFrame::OnDropFiles(HDROP drop) {
    char path[4096];
    // Index 0xFFFFFFFF asks for the number of files. Of several dropped together only the first is
    // opened.
    if (DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0) > 0 && DragQueryFile(drop, 0, path, sizeof path) > 0)
        AfxGetApp()->OpenDocumentFile(path);
    // Runs whether or not a file was opened, as the drop handle has to be released either way.
    DragFinish(drop);
}

void SampleFrame::OnEditCopy() {
    SampleLog::Write("frame copy");
}

void SampleFrame::OnUpload() {
    SampleLog::Write("upload");
    if (m_uploadWork)
        m_uploadWork();
}

void SampleFrame::OnDownload() {
    SampleLog::Write("download");
}

void SampleFrame::OnUpdateDownload(CCmdUI* cmdUI) {
    cmdUI->Enable(m_downloadAllowed ? TRUE : FALSE);
}
