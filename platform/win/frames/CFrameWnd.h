#pragma once
// A frame window: a top-level window (or a child frame inside a view or a
// dialog) with an optional menu bar, control bars (tool bar at the top,
// status bar at the bottom) and a client pane (a view or a splitter, id
// AFX_IDW_PANE_FIRST) that fills the rest. It routes commands to its active
// view (and that view's document), then to itself and to the application;
// a command from a menu, a tool-bar button or an accelerator whose update
// handler disables it does not run. Before a menu opens, the update
// handlers set its items. A frame deletes itself with its window.
#include "platform/win/frames/FrameDefs.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/DynamicClass.h"

#include <string>

class CCmdUI;
class CControlBar;
class CCreateContext;
class CDocument;
class CMenu;
class CView;

class CFrameWnd : public CWnd {
    HS_DECLARE_DYNCREATE(CFrameWnd)

public:
    CFrameWnd();
    ~CFrameWnd() override;

    static const CRect rectDefault; // the system chooses place and size

    // Creates the frame. menuId: a MENU resource for the menu bar (0: none).
    // On failure the frame has deleted itself.
    virtual BOOL Create(const char* className, const std::string& title, DWORD style = WS_OVERLAPPEDWINDOW,
                        const RECT& rect = rectDefault, CWnd* parent = nullptr, UINT menuId = 0,
                        DWORD exStyle = 0, CCreateContext* context = nullptr);
    // Creates the frame of a resource id: its menu, its accelerator table,
    // and as title the first field of its string resource.
    virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* parent = nullptr, CCreateContext* context = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Creates the client: the context's view, by default.
    virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
    // A view of the context's class as a child with the id.
    CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
    BOOL IsFrameWnd() const override { return TRUE; }

    // Views and documents.
    CView* GetActiveView() const;
    virtual void SetActiveView(CView* view, BOOL notify = TRUE);
    virtual CDocument* GetActiveDocument();
    // Once the frame and its views exist: every view's OnInitialUpdate, an
    // active view, the title, and (makeVisible) the frame shown.
    virtual void InitialUpdateFrame(CDocument* doc, BOOL makeVisible);
    // Shows the frame (cmdShow -1: the application's show state for the main window).
    virtual void ActivateFrame(int cmdShow = -1);

    // Caption: the frame's title, with the active document's title before
    // it (FWS_ADDTOTITLE, FWS_PREFIXTITLE: "name - title").
    void SetTitle(const std::string& title) { m_strTitle = title; }
    const std::string& GetTitle() const { return m_strTitle; }
    virtual void OnUpdateFrameTitle(BOOL addToTitle);
    void UpdateFrameTitleForDocument(const std::string& docName);

    // Layout: control bars along the edges, the client pane in the rest.
    virtual void RecalcLayout(BOOL notify = TRUE);
    CControlBar* GetControlBar(UINT id) const;
    void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
    // Docking: bars stay where they were created (top or bottom).
    void EnableDocking(DWORD dockStyle) { m_dwDockStyle = dockStyle; }
    void DockControlBar(CControlBar* bar);

    // Status-bar prompts: the text before '\n' of the command's string resource.
    virtual void GetMessageString(UINT nID, std::string& message) const;
    void SetMessageText(const std::string& text);
    void SetMessageText(UINT nID);

    // Routing: active view (then its document), this frame, the application.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // Accelerators of the frame's table.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Runs the update handlers of a popup menu's items, as before it opens.
    void UpdateMenuItems(CMenu* popup);
    // Asks WM_GETMINMAXINFO and holds the window to the tracking sizes it
    // answers (on creation, on every size change and when idle).
    void ApplyTrackingLimits();

    BOOL m_bAutoMenuEnable = TRUE; // a menu item without any handler is disabled
    HACCEL m_hAccelTable = nullptr;

protected:
    int OnCreate(LPCREATESTRUCT cs);
    void OnClose();
    void OnSize(UINT type, int cx, int cy);
    void OnDropFiles(HDROP drop);
    // Runs the update handlers of the popup's items (a frame that handles
    // WM_INITMENUPOPUP itself calls this first).
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL sysMenu);
    BOOL OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* cmdUI);
    void OnUpdateKeyIndicator(CCmdUI* cmdUI);
    // On activation the active view hears that it is active again (and takes the focus).
    void OnActivate(UINT state, CWnd* other, BOOL minimized);
    void PostNcDestroy() override;

    std::string m_strTitle;
    UINT m_nIDHelp = 0; // the resource id the frame was loaded from
    DWORD m_dwDockStyle = 0;

private:
    LRESULT OnMenuSelectMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetMessageStringMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnIdleUpdateMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcDestroyMessage(WPARAM wParam, LPARAM lParam);
    bool IsFromControlBar(LPARAM lParam) const;
    void AttachMenu(UINT menuId);

    HWND m_hViewActive = nullptr; // the active view's window (the view goes with it)
    bool m_layoutPending = false;
};
