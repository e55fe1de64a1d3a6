/*
 * Builds a frame window, lays out its bars and client pane, and routes commands and activation
 * between its views, itself and the application. LoadFrame calls Create, and WM_CREATE then leads
 * through OnCreate and OnCreateClient to the first view and a first layout; InitialUpdateFrame
 * comes after that, to update the views and show the frame. The shared centre is m_hViewActive:
 * SetActiveView sets it, also on focus changes, and command routing, the title and the close check
 * read it through GetActiveView. A frame must live on the heap, since PostNcDestroy deletes it,
 * even when Create rejects its arguments.
 */
#include "platform/win/frames/CFrameWnd.h"

#include "platform/win/windows/WindowTracking.h"

#include "platform/sys/devices/KeyboardLocks.h"
#include "platform/win/frames/CControlBar.h"
#include "platform/win/frames/CStatusBar.h"
#include "platform/win/frames/CView.h"
#include "platform/win/frames/FrameworkWindowClass.h"
#include "platform/win/framework/CCmdUI.h"
#include "platform/win/framework/CCreateContext.h"
#include "platform/win/framework/CDocument.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/menus/Accelerators.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/menus/WinMenus.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/resources/ResourceLoader.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <vector>

HS_IMPLEMENT_DYNCREATE(CFrameWnd, CWnd);

// A marker rather than a real place: Create compares only left and top with it and then picks
// position and size itself.
const CRect CFrameWnd::rectDefault(INT_MIN, INT_MIN, 0, 0);

namespace {

constexpr int kDefaultWidth = 800;
constexpr int kDefaultHeight = 600;

// The focus entering a view (or a window inside it) makes it the active
// view of its frame, and of every frame around that frame the view that
// holds it. A view inside another view of the same frame (a pane's own
// view) is the one that becomes active, not the view around it.
void ActivateViewsAround(QWidget* focus) {
    // Frames already given a view on this walk. The walk goes outwards from the focus, so the
    // innermost view of a frame is met first and the views around it in the same frame are passed
    // over.
    std::vector<CFrameWnd*> served;
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        auto* view = dynamic_cast<CView*>(CWnd::FromWidget(w));
        if (!view)
            continue;
        CFrameWnd* frame = view->GetParentFrame();
        if (!frame || std::find(served.begin(), served.end(), frame) != served.end())
            continue;
        served.push_back(frame);
        if (frame->GetActiveView() != view)
            frame->SetActiveView(view, TRUE);
    }
}

// The window system's activation of a top-level frame, as WM_ACTIVATE.
class ActivationEvents : public QObject {
public:
    // Watches the event without consuming it: each path returns false, so Qt still handles the
    // activation itself. On deactivation the message also carries the window that is active now,
    // if it is one of the registered windows.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate && event->type() != QEvent::WindowDeactivate)
            return false;
        auto* widget = static_cast<QWidget*>(object);
        HWND hwnd = WindowRegistry::FromWidget(widget);
        if (!hwnd)
            return false;
        bool active = event->type() == QEvent::WindowActivate;
        HWND other = active ? nullptr : WindowRegistry::FromWidgetOrAncestor(QApplication::activeWindow());
        MessageDispatch::Send(hwnd, WM_ACTIVATE,
                              MAKEWPARAM(active ? WA_ACTIVE : WA_INACTIVE, widget->isMinimized() ? 1 : 0),
                              reinterpret_cast<LPARAM>(other));
        return false;
    }
};

// One filter object serves all top-level frames; it holds no state of its own and finds the window
// from the event's widget.
ActivationEvents* Activation() {
    static auto* events = new ActivationEvents;
    return events;
}

// Connects to the application's focus signal once, however many frames are created. Without a qApp
// the flag stays false, so the next Create tries again.
void FollowFocus() {
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp,
                     [](QWidget*, QWidget* now) { ActivateViewsAround(now); });
}

// The first descendant with the id that is a view (the top-left pane of a splitter).
CView* FirstViewWithId(CWnd* parent, UINT id) {
    for (CWnd* child = parent->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        // A child with another id is skipped together with everything below it. The search goes
        // deeper only through windows that carry the id themselves, such as a splitter whose first
        // pane repeats the splitter's id.
        if (static_cast<UINT>(child->GetDlgCtrlID()) != id)
            continue;
        if (auto* view = dynamic_cast<CView*>(child))
            return view;
        if (CView* inner = FirstViewWithId(child, id))
            return inner;
    }
    return nullptr;
}

Qt::WindowFlags TopLevelFlags(DWORD style) {
    // CustomizeWindowHint turns off Qt's default title-bar buttons, so the frame shows just those
    // its style bits ask for.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

} // namespace

CFrameWnd* CWnd::GetParentFrame() const {
    // The search starts at the parent, so a frame asking for its parent frame gets the one around
    // it, not itself.
    for (CWnd* parent = GetParent(); parent; parent = parent->GetParent())
        if (parent->IsFrameWnd())
            return static_cast<CFrameWnd*>(parent);
    return nullptr;
}

CFrameWnd::CFrameWnd() {
    ON_WM_CREATE(&CFrameWnd::OnCreate);
    ON_WM_CLOSE(&CFrameWnd::OnClose);
    ON_WM_SIZE(&CFrameWnd::OnSize);
    ON_WM_DROPFILES(&CFrameWnd::OnDropFiles);
    ON_WM_ACTIVATE(&CFrameWnd::OnActivate);
    ON_WM_INITMENUPOPUP(&CFrameWnd::OnInitMenuPopup);
    ON_MESSAGE(WM_MENUSELECT, &CFrameWnd::OnMenuSelectMessage);
    ON_MESSAGE(WM_SETMESSAGESTRING, &CFrameWnd::OnSetMessageStringMessage);
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CFrameWnd::OnIdleUpdateMessage);
    ON_MESSAGE(WM_NCDESTROY, &CFrameWnd::OnNcDestroyMessage);
    // The command id is also the bar's window id: OnBarCheck and OnUpdateControlBarMenu pass it
    // straight to GetControlBar. A new bar toggled this way needs an id within this range.
    AddCommandHandler(CN_COMMAND, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR,
                      [this](UINT id, void*) { return OnBarCheck(id); });
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu);
    ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, &CFrameWnd::OnUpdateKeyIndicator);
}

CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    // Asking for the document in the title also puts it in front, so UpdateFrameTitleForDocument
    // gives "name - title" unless an override clears the prefix bit.
    if (cs.style & FWS_ADDTOTITLE)
        cs.style |= FWS_PREFIXTITLE;
    return TRUE;
}

BOOL CFrameWnd::Create(const char* className, const std::string& title, DWORD style, const RECT& rect,
                       CWnd* parent, UINT menuId, DWORD exStyle, CCreateContext* context) {
    if (m_hWnd)
        return FALSE;
    m_strTitle = title;
    CREATESTRUCT cs;
    cs.lpCreateParams = context;
    cs.hwndParent = parent ? parent->m_hWnd : nullptr;
    cs.style = style;
    cs.dwExStyle = exStyle;
    cs.lpszName = title;
    cs.lpszClass = className ? className : "AfxFrameOrView";
    bool byDefault = rect.left == rectDefault.left && rect.top == rectDefault.top;
    QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                    : QRect(0, 0, 1024, 768);
    // A child starts at its parent's origin, a top-level frame 32 pixels inside the usable screen.
    // With a screen area starting at (0, 0) the default frame is 800 by 600 at (32, 32).
    cs.x = byDefault ? (style & WS_CHILD ? 0 : screen.left() + 32) : rect.left;
    cs.y = byDefault ? (style & WS_CHILD ? 0 : screen.top() + 32) : rect.top;
    cs.cx = byDefault ? kDefaultWidth : rect.right - rect.left;
    cs.cy = byDefault ? kDefaultHeight : rect.bottom - rect.top;
    // PreCreateWindow runs first because it may change cs; the checks and steps after it read
    // cs.style, not the style argument. Everything here is tested before a widget exists, so a
    // refusal leaves no window behind.
    if (!PreCreateWindow(cs) || ((cs.style & WS_CHILD) && !parent) || (parent && !parent->GetWidget()) ||
        (menuId && !ResourceLoader::Current().FindMenu(menuId))) {
        PostNcDestroy(); // a frame that cannot be made deletes itself, as after a failed creation
        return FALSE;
    }
    if ((cs.style & WS_CHILD) && (cs.style & WS_MAXIMIZE)) {
        CRect client; // a maximised child fills its parent's client area
        parent->GetClientRect(&client);
        cs.x = client.left, cs.y = client.top, cs.cx = client.Width(), cs.cy = client.Height();
    }
    // Must come before the first view can take the focus, or that focus change would not set the
    // active view.
    FollowFocus();
    QWidget* widget = (cs.style & WS_CHILD) ? new QWidget(parent->GetWidget())
                                            : new QWidget(parent ? parent->GetWidget()->window() : nullptr,
                                                          TopLevelFlags(cs.style));
    widget->setAutoFillBackground(true);
    // Without a menu the id that LoadFrame stored beforehand is kept.
    m_nIDHelp = menuId ? menuId : m_nIDHelp;
    // The menu is attached from the callback given to CreateWindowFor instead of after the call,
    // when the object may already be gone.
    HWND hwnd = FrameworkWindowClass::CreateWindowFor(this, widget, FrameworkWindowClass::FrameOrView(), cs,
                                                      0, [this, menuId](HWND) { AttachMenu(menuId); });
    if (!hwnd)
        return FALSE; // destroyed, and deleted with its window
    if (cs.dwExStyle & WS_EX_ACCEPTFILES)
        DragAcceptFiles(TRUE);
    if (!(cs.style & WS_CHILD))
        widget->installEventFilter(Activation());
    ApplyTrackingLimits();
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
    m_nIDHelp = resourceId;
    std::string strings = LoadString(resourceId);
    // The title ends at the first newline: "Editor\nText" gives "Editor". Without a newline find
    // returns npos and the whole string is used.
    std::string title = strings.substr(0, strings.find('\n'));
    // A resource id without a menu is allowed here; passing it on unchecked would make Create
    // fail.
    UINT menuId = ResourceLoader::Current().FindMenu(resourceId) ? resourceId : 0;
    // After a failed Create this object has been deleted, so no member may be touched on this
    // path. That is also why the accelerator table is loaded only afterwards.
    if (!Create(nullptr, title, style, rectDefault, parent, menuId, 0, context))
        return FALSE;
    m_hAccelTable = LoadAccelerators(resourceId);
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT cs) {
    auto* context = static_cast<CCreateContext*>(cs->lpCreateParams);
    // Returning -1 from WM_CREATE stops the creation of the window. The client must exist before
    // the layout, which otherwise finds no pane to place.
    if (!OnCreateClient(cs, context))
        return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
    if (context && context->m_pNewViewClass)
        return CreateView(context, AFX_IDW_PANE_FIRST) ? TRUE : FALSE;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
    if (!context || !context->m_pNewViewClass)
        return nullptr;
    CObject* object = context->m_pNewViewClass->CreateObject();
    // The context may name a class that is not a view. Such an object has no window to delete it,
    // so it is deleted by hand.
    auto* view = dynamic_cast<CView*>(object);
    if (!view) {
        delete object;
        return nullptr;
    }
    // A view that cannot be made deletes itself.
    if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, id, context))
        return nullptr;
    return view;
}

CView* CFrameWnd::GetActiveView() const {
    // Only the handle is stored and the view is looked up on each call; a handle that leads to no
    // CView gives null, which callers must expect.
    return dynamic_cast<CView*>(CWnd::FromHandle(m_hViewActive));
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
    CView* old = GetActiveView();
    if (old == view)
        return;
    // Stored before either view is told, so that a handler calling GetActiveView already gets the
    // new view.
    m_hViewActive = view ? view->m_hWnd : nullptr;
    if (!notify)
        return;
    if (old)
        old->OnActivateView(FALSE, view, old);
    // The old view's handler may itself have changed the active view or destroyed this one; the
    // activation is then dropped. The pointer is only compared until that is settled.
    if (view && GetActiveView() == view)
        view->OnActivateView(TRUE, view, old);
}

CDocument* CFrameWnd::GetActiveDocument() {
    CView* view = GetActiveView();
    return view ? view->GetDocument() : nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc, BOOL makeVisible) {
    CView* view = GetActiveView();
    if (!view) {
        // Chosen without notification, because the views have not had their initial update yet;
        // the activation call follows below, once the frame is shown.
        view = FirstViewWithId(this, AFX_IDW_PANE_FIRST);
        if (view)
            SetActiveView(view, FALSE);
    }
    if (makeVisible) {
        // Goes out before the frame is shown, so the views have their content when they first
        // appear.
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
        int cmdShow = -1;
        CWinApp* app = AfxGetApp();
        if (app && app->m_pMainWnd == this) {
            cmdShow = app->m_nCmdShow; // the program's first show state, once
            app->m_nCmdShow = -1;
        }
        ActivateFrame(cmdShow);
        // The initial update or the showing may have changed the active view, so it is checked
        // again before use. The view stands as both new and old because no other view is being
        // left.
        if (view && GetActiveView() == view)
            view->OnActivateView(TRUE, view, view);
    }
    if (doc)
        doc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
    SetMessageText(AFX_IDS_IDLEMESSAGE);
}

void CFrameWnd::ActivateFrame(int cmdShow) {
    // -1 picks the command from the present state: a hidden frame is shown normally, a minimised
    // one restored, and a visible one keeps its size.
    if (cmdShow == -1)
        cmdShow = !IsWindowVisible() ? SW_SHOWNORMAL : IsIconic() ? SW_RESTORE : SW_SHOW;
    RecalcLayout();
    ShowWindow(cmdShow);
    if (cmdShow != SW_HIDE && !(GetStyle() & WS_CHILD))
        if (QWidget* widget = GetWidget())
            widget->raise();
}

void CFrameWnd::OnUpdateFrameTitle(BOOL addToTitle) {
    CDocument* doc = GetActiveDocument();
    if (addToTitle && (GetStyle() & FWS_ADDTOTITLE) && doc)
        UpdateFrameTitleForDocument(doc->GetTitle());
    else
        UpdateFrameTitleForDocument(std::string());
}

void CFrameWnd::UpdateFrameTitleForDocument(const std::string& docName) {
    std::string text = m_strTitle;
    // With the title "Editor" and the document "a.txt" the result is "a.txt - Editor" with the
    // prefix style and "Editor - a.txt" without it. An empty document name leaves the bare title,
    // and an empty title leaves the bare name.
    if (!docName.empty())
        text = m_strTitle.empty()               ? docName
               : (GetStyle() & FWS_PREFIXTITLE) ? docName + " - " + m_strTitle
                                                : m_strTitle + " - " + docName;
    // OnIdleUpdateMessage comes through here again and again, so the window text is set only when
    // it differs.
    if (GetWindowText() != text)
        SetWindowText(text);
}

void CFrameWnd::RecalcLayout(BOOL) {
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    CRect client;
    GetClientRect(&client);
    // The space still free between the bars. In a client area 600 high, a top bar of 28 and a
    // bottom bar of 20 move these to 28 and 580, and the pane gets 552.
    int top = client.top;
    int bottom = client.bottom;
    // Top bars from the top down, bottom bars from the bottom up, in creation order.
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        auto* bar = dynamic_cast<CControlBar*>(child);
        // A hidden bar takes no room, which is why showing or hiding one must be followed by a new
        // layout.
        if (!bar || !(bar->GetStyle() & WS_VISIBLE))
            continue;
        int height = bar->CalcFixedLayout(TRUE, TRUE).cy;
        if (bar->IsBottom()) {
            bottom -= height;
            bar->MoveWindow(client.left, bottom, client.Width(), height);
        } else {
            bar->MoveWindow(client.left, top, client.Width(), height);
            top += height;
        }
    }
    // Bars taller than the client area would give a negative height, so the pane shrinks to zero
    // instead.
    if (CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST))
        pane->MoveWindow(client.left, top, client.Width(), std::max(0, bottom - top));
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const {
    return dynamic_cast<CControlBar*>(GetDlgItem(static_cast<int>(id)));
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL delay) {
    if (!bar)
        return;
    bar->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
    if (!delay) {
        RecalcLayout();
        return;
    }
    // Several delayed changes share one layout: the first starts the timer, and later ones only
    // show or hide their bar until it has run.
    if (m_layoutPending)
        return;
    m_layoutPending = true;
    HWND hwnd = m_hWnd;
    // The frame may be deleted before the timer fires. The lambda therefore checks handle and
    // serial, both captured by value, before it touches any member.
    std::uint64_t serial = WindowRegistry::SerialOf(hwnd);
    QTimer::singleShot(0, [this, hwnd, serial] {
        if (!WindowRegistry::IsLive(hwnd, serial))
            return;
        m_layoutPending = false;
        RecalcLayout();
    });
}

void CFrameWnd::DockControlBar(CControlBar*) {
    RecalcLayout();
}

void CFrameWnd::GetMessageString(UINT nID, std::string& message) const {
    std::string text = LoadString(nID);
    message = text.substr(0, text.find('\n'));
}

void CFrameWnd::SetMessageText(const std::string& text) {
    if (auto* status = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR)))
        status->SetPaneText(0, text);
}

void CFrameWnd::SetMessageText(UINT nID) {
    std::string text;
    // The idle prompt falls back to "Ready" when its resource is empty, while an id of 0 clears
    // the pane. Other ids show their text up to the first newline.
    if (nID == AFX_IDS_IDLEMESSAGE) {
        text = LoadString(AFX_IDS_IDLEMESSAGE);
        if (text.empty())
            text = "Ready";
    } else if (nID != 0) {
        GetMessageString(nID, text);
    }
    SetMessageText(text);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra) {
    // The first handler that returns TRUE ends the search, so a view can take over a command that
    // the frame or the application also handles.
    if (CView* view = GetActiveView())
        if (view->OnCmdMsg(nID, nCode, pExtra))
            return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra) ? TRUE : FALSE;
}

bool CFrameWnd::IsFromControlBar(LPARAM lParam) const {
    CWnd* sender = CWnd::FromHandle(reinterpret_cast<HWND>(lParam));
    return sender && dynamic_cast<CControlBar*>(sender) && sender->GetParent() == this;
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A nonzero lParam names a sending window. Notifications from ordinary controls go to the base
    // class, while a control bar that is a direct child counts as a command source like a menu.
    if (lParam != 0 && !IsFromControlBar(lParam))
        return CWnd::OnCommand(wParam, lParam);
    // A menu item, accelerator or bar button runs only while its update handler leaves it enabled.
    UINT id = LOWORD(wParam);
    CTestCmdUI state;
    state.m_nID = id;
    OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &state);
    // A disabled command is reported as handled, so that nobody further along runs it.
    if (!state.m_bEnabled)
        return TRUE;
    return OnCmdMsg(id, CN_COMMAND, nullptr);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) {
    // Only key presses are offered to the accelerator table, and before the base class sees them;
    // a match ends the handling of the key.
    if (m_hAccelTable && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) &&
        TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg))
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

void CFrameWnd::OnClose() {
    CDocument* doc = GetActiveDocument();
    // The document can refuse, and the frame then stays open with nothing changed.
    if (doc && !doc->CanCloseFrame(this))
        return;
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // With no active document there was nobody to ask above, so the application asks for its
        // modified documents; a refusal here also keeps the frame.
        if (!doc && !app->SaveAllModified())
            return;
        app->CloseAllDocuments(FALSE);
        // Closing the documents may have destroyed this frame (and with it the object).
        if (app->m_pMainWnd != this)
            return;
    }
    DestroyWindow();
}

void CFrameWnd::OnSize(UINT type, int, int) {
    // A minimised frame has no useful client area, so its bars and pane keep their places until it
    // is restored.
    if (type != SIZE_MINIMIZED)
        RecalcLayout();
    ApplyTrackingLimits();
}

void CFrameWnd::ApplyTrackingLimits() {
    ApplyWindowTrackingLimits(this);
}

void CFrameWnd::OnActivate(UINT state, CWnd*, BOOL minimized) {
    // Activating a minimised frame does not reach the view.
    if (state == WA_INACTIVE || minimized)
        return;
    if (CView* view = GetActiveView())
        view->OnActivateView(TRUE, view, view);
}

void CFrameWnd::OnDropFiles(HDROP drop) {
    CWinApp* app = AfxGetApp();
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    UINT count = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count && app; ++i) {
        // The length reported excludes the terminating null, hence the extra character. The second
        // call returns the characters copied, and the resize cuts the terminator off again: a
        // 10-character path uses a buffer of 11 and ends at 10.
        std::string path(DragQueryFile(drop, i, nullptr, 0) + 1, '\0');
        path.resize(DragQueryFile(drop, i, path.data(), static_cast<UINT>(path.size())));
        app->OpenDocumentFile(path);
    }
    // Runs even when there is no application to open the files, since the drop handle has to be
    // released either way.
    DragFinish(drop);
}

BOOL CFrameWnd::OnBarCheck(UINT nID) {
    CControlBar* bar = GetControlBar(nID);
    // FALSE leaves the command unhandled, so OnCmdMsg goes on to the application.
    if (!bar)
        return FALSE;
    ShowControlBar(bar, (bar->GetStyle() & WS_VISIBLE) ? FALSE : TRUE, FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* cmdUI) {
    CControlBar* bar = GetControlBar(cmdUI->m_nID);
    if (!bar) {
        cmdUI->Enable(FALSE);
        return;
    }
    // Reads the same style bit that OnBarCheck toggles, so the check mark follows the bar.
    cmdUI->SetCheck((bar->GetStyle() & WS_VISIBLE) ? 1 : 0);
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* cmdUI) {
    KeyLock lock = cmdUI->m_nID == ID_INDICATOR_CAPS  ? KeyLock::Caps
                   : cmdUI->m_nID == ID_INDICATOR_NUM ? KeyLock::Num
                                                      : KeyLock::Scroll;
    // For an indicator, enabled means that the lock is on.
    cmdUI->Enable(IsKeyLockOn(lock) ? TRUE : FALSE);
}

void CFrameWnd::AttachMenu(UINT menuId) {
    if (!menuId)
        return;
    CMenu menu; // the window keeps the loaded menu
    if (menu.LoadMenu(menuId))
        SetMenu(&menu);
}

void CFrameWnd::OnInitMenuPopup(CMenu* popup, UINT, BOOL sysMenu) {
    if (popup && !sysMenu)
        UpdateMenuItems(popup);
}

void CFrameWnd::UpdateMenuItems(CMenu* popup) {
    CCmdUI state;
    state.m_pMenu = popup;
    // The count is taken once before the loop, so an update handler that adds or removes items
    // does not change how many are visited.
    state.m_nIndexMax = popup->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        UINT id = popup->GetMenuItemID(static_cast<int>(state.m_nIndex));
        if (id == 0 || id == 0xFFFFFFFF)
            continue; // separators and submenus (a submenu is updated when it opens)
        state.m_nID = id;
        // System commands are not the program's to disable.
        state.DoUpdate(this, m_bAutoMenuEnable && id < 0xF000 ? TRUE : FALSE);
    }
}

LRESULT CFrameWnd::OnMenuSelectMessage(WPARAM wParam, LPARAM lParam) {
    UINT flags = HIWORD(wParam);
    // Flags of 0xFFFF with no menu handle mean that the menu has closed. This must be tested
    // first, because 0xFFFF also contains the separator and popup bits and would merely clear the
    // prompt.
    if (flags == 0xFFFF && lParam == 0)
        SetMessageText(AFX_IDS_IDLEMESSAGE); // the menu closed
    else if (flags & (MF_SEPARATOR | MF_POPUP))
        SetMessageText(std::string());
    else
        SetMessageText(static_cast<UINT>(LOWORD(wParam)));
    return 0;
}

LRESULT CFrameWnd::OnSetMessageStringMessage(WPARAM wParam, LPARAM lParam) {
    // Text in lParam wins; only without it is wParam taken as a string id.
    if (lParam)
        SetMessageText(std::string(reinterpret_cast<const char*>(lParam)));
    else
        SetMessageText(static_cast<UINT>(wParam));
    return 0;
}

LRESULT CFrameWnd::OnIdleUpdateMessage(WPARAM, LPARAM) {
    OnUpdateFrameTitle(TRUE);
    ApplyTrackingLimits();
    return 0;
}

LRESULT CFrameWnd::OnNcDestroyMessage(WPARAM, LPARAM) {
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        // OnClose compares this pointer after closing the documents to learn whether the frame
        // still exists, so it must be cleared before the object goes.
        app->m_pMainWnd = nullptr;
        AfxPostQuitMessage(0); // the program ends with its main window
    }
    return Default();
}

void CFrameWnd::PostNcDestroy() {
    // Create also calls this directly when it refuses its arguments, so a frame on the stack or
    // inside another object would be deleted wrongly.
    delete this;
}
