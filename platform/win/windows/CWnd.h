#pragma once
// A window as the screens see it: a wrapper over one Qt widget that gets its
// messages through the message map and the window procedure of its class.
// Controls of a dialog are found by id; every call is on the user-interface
// thread except SendMessage and PostMessage, which any thread may use.
#include "platform/win/framework/CCmdTarget.h"
#include "platform/win/graphics/CRect.h"
#include "platform/win/graphics/Colors.h"
#include "platform/win/messages/DropFiles.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowStructs.h"

#include <string>

class CDC;
class CFont;
struct HICON__;
using HICON = HICON__*;
class CMenu;
class CFrameWnd;
class QWidget;

class CWnd : public CCmdTarget {
public:
    static const CRuntimeClass classCWnd;
    const CRuntimeClass* GetRuntimeClass() const override { return &classCWnd; }

    CWnd();
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    // Handles and lookups.
    HWND GetSafeHwnd() const { return m_hWnd; }
    static CWnd* FromHandle(HWND hwnd);
    // The Qt widget, for platform code that builds on the layer (frames, grid, tests).
    QWidget* GetWidget() const;
    static CWnd* FromWidget(const QWidget* widget);

    // Creation and destruction.
    // Creates a child control of a registered window class ("Button", "Edit", ...).
    BOOL Create(const char* className, const std::string& text, DWORD style, const RECT& rect, CWnd* parent,
                UINT id, DWORD exStyle = 0);
    // Takes over a control of a dialog, so its messages reach this object first.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    BOOL SubclassWindow(HWND hwnd);
    // Gives the control back to the layer's own wrapper.
    HWND UnsubclassWindow();
    virtual BOOL DestroyWindow();

    // Messages.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The entry of every message: the message map first, then DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window class's own processing of a message.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Default processing of the message being handled now.
    LRESULT Default();
    // Sees keyboard and mouse input before its window does; TRUE swallows it.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // WM_COMMAND: reflection to the sending control, then this window's handlers.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // WM_NOTIFY: reflection to the sending control, then this window's handlers.
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A control's chance to handle its own notification before its parent.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Called after the window is gone; a window that owns itself deletes itself here.
    virtual void PostNcDestroy() {}

    // Identity and relations.
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int id);
    CWnd* GetParent() const;
    CWnd* GetTopLevelParent() const;
    CWnd* GetDlgItem(int id) const;
    // GW_CHILD, GW_HWNDNEXT, GW_HWNDPREV, GW_HWNDFIRST, GW_HWNDLAST, GW_OWNER in creation order.
    CWnd* GetWindow(UINT relation) const;
    CWnd* GetNextWindow(UINT relation = GW_HWNDNEXT) const { return GetWindow(relation); }
    CWnd* GetNextDlgTabItem(CWnd* control, BOOL previous = FALSE) const;
    BOOL IsChild(const CWnd* wnd) const;
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    // WS_EX_DLGMODALFRAME gives a top-level window the frame of a dialog.
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    // Places the visible control bars among the children whose ids lie from
    // first to last along the top or bottom edge of the client area, as
    // high as each asks (a dialog with a status bar calls it).
    void RepositionBars(UINT first, UINT last, UINT leftOver);
    // The window class name ("Button", "ComboBox", "#32770", ...).
    std::string GetClassName() const;

    // Text (bytes in the program's code page).
    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    int GetWindowTextLength() const;
    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;

    // Buttons of a dialog.
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;

    // State.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    void SetRedraw(BOOL redraw = TRUE);

    // Placement: child windows in their parent's client coordinates, others on the screen.
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    // insertAfter: a sibling to go below, &wndTop, &wndBottom, or null with SWP_NOZORDER.
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    static const CWnd wndTop;
    static const CWnd wndBottom;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void CenterWindow(CWnd* alternateOwner = nullptr);
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();

    // The window's menu bar (dialogs here; frames too).
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* menu);
    void DrawMenuBar();

    // The window's icon (Images.h); returns the previous one, which the layer does not keep.
    HICON SetIcon(HICON icon, BOOL big);

    // Fonts and timers.
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;
    UINT_PTR SetTimer(UINT_PTR id, UINT elapseMs, void* unused = nullptr);
    BOOL KillTimer(UINT_PTR id);

    // A message box owned by this window (see MessageBox.h).
    int MessageBox(const std::string& text, const std::string& caption = "", UINT type = 0);

    // Placement, activation and named properties (WindowPlacement.h,
    // WindowProperties.h, DropFiles.h).
    BOOL GetWindowPlacement(WINDOWPLACEMENT* placement) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* placement);
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    BOOL SetForegroundWindow();
    CWnd* GetLastActivePopup() const;
    BOOL SetProp(const std::string& name, void* data);
    void* GetProp(const std::string& name) const;
    void* RemoveProp(const std::string& name);
    void DragAcceptFiles(BOOL accept = TRUE);
    // The frame window this window lies in, or null (CFrameWnd.cpp).
    CFrameWnd* GetParentFrame() const;
    virtual BOOL IsFrameWnd() const { return FALSE; }
    // Sends the message to the children, and with deep to all their descendants.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL deep = TRUE);

protected:
    // Plain messages with their raw parameters.
    template <class T> void ON_MESSAGE(UINT message, LRESULT (T::*fn)(WPARAM, LPARAM)) {
        AddMessageHandler(message, [this, fn](MessageCall& c) {
            c.result = (static_cast<T*>(this)->*fn)(c.wParam, c.lParam);
        });
    }
    // Control notifications sent as WM_COMMAND, by id and by id range.
    template <class T> void ON_CONTROL(UINT code, UINT id, void (T::*fn)()) {
        AddCommandHandler(static_cast<int>(code), id, id, [this, fn](UINT, void*) {
            (static_cast<T*>(this)->*fn)();
            return TRUE;
        });
    }
    template <class T> void ON_CONTROL_RANGE(UINT code, UINT firstId, UINT lastId, void (T::*fn)(UINT)) {
        AddCommandHandler(static_cast<int>(code), firstId, lastId, [this, fn](UINT id, void*) {
            (static_cast<T*>(this)->*fn)(id);
            return TRUE;
        });
    }
    template <class T> void ON_BN_CLICKED(UINT id, void (T::*fn)()) { ON_CONTROL(BN_CLICKED, id, fn); }
    template <class T> void ON_BN_SETFOCUS(UINT id, void (T::*fn)()) { ON_CONTROL(BN_SETFOCUS, id, fn); }
    template <class T> void ON_BN_KILLFOCUS(UINT id, void (T::*fn)()) { ON_CONTROL(BN_KILLFOCUS, id, fn); }
    template <class T> void ON_EN_CHANGE(UINT id, void (T::*fn)()) { ON_CONTROL(EN_CHANGE, id, fn); }
    template <class T> void ON_EN_SETFOCUS(UINT id, void (T::*fn)()) { ON_CONTROL(EN_SETFOCUS, id, fn); }
    template <class T> void ON_EN_KILLFOCUS(UINT id, void (T::*fn)()) { ON_CONTROL(EN_KILLFOCUS, id, fn); }
    template <class T> void ON_CBN_SELCHANGE(UINT id, void (T::*fn)()) { ON_CONTROL(CBN_SELCHANGE, id, fn); }
    template <class T> void ON_CBN_DROPDOWN(UINT id, void (T::*fn)()) { ON_CONTROL(CBN_DROPDOWN, id, fn); }
    template <class T> void ON_CBN_CLOSEUP(UINT id, void (T::*fn)()) { ON_CONTROL(CBN_CLOSEUP, id, fn); }
    template <class T> void ON_CBN_SETFOCUS(UINT id, void (T::*fn)()) { ON_CONTROL(CBN_SETFOCUS, id, fn); }
    template <class T> void ON_CBN_KILLFOCUS(UINT id, void (T::*fn)()) { ON_CONTROL(CBN_KILLFOCUS, id, fn); }
    template <class T> void ON_CBN_EDITCHANGE(UINT id, void (T::*fn)()) {
        ON_CONTROL(CBN_EDITCHANGE, id, fn);
    }
    template <class T> void ON_LBN_SELCHANGE(UINT id, void (T::*fn)()) { ON_CONTROL(LBN_SELCHANGE, id, fn); }
    template <class T> void ON_LBN_DBLCLK(UINT id, void (T::*fn)()) { ON_CONTROL(LBN_DBLCLK, id, fn); }
    template <class T> void ON_LBN_SETFOCUS(UINT id, void (T::*fn)()) { ON_CONTROL(LBN_SETFOCUS, id, fn); }
    template <class T> void ON_LBN_KILLFOCUS(UINT id, void (T::*fn)()) { ON_CONTROL(LBN_KILLFOCUS, id, fn); }
    template <class T> void ON_STN_CLICKED(UINT id, void (T::*fn)()) { ON_CONTROL(STN_CLICKED, id, fn); }

    // WM_NOTIFY codes by id and id range.
    template <class T> void ON_NOTIFY(UINT code, UINT id, void (T::*fn)(NMHDR*, LRESULT*)) {
        AddNotifyHandler(code, id, id,
                         [this, fn](NMHDR* h, LRESULT* r) { (static_cast<T*>(this)->*fn)(h, r); });
    }
    template <class T>
    void ON_NOTIFY_RANGE(UINT code, UINT firstId, UINT lastId, void (T::*fn)(UINT, NMHDR*, LRESULT*)) {
        AddNotifyHandler(code, firstId, lastId, [this, fn](NMHDR* h, LRESULT* r) {
            (static_cast<T*>(this)->*fn)(static_cast<UINT>(h->idFrom), h, r);
        });
    }

    // Notifications reflected to the control that sent them. A plain
    // reflection keeps the notification from the parent; with _EX the
    // handler's result decides (TRUE keeps it from the parent).
    template <class T> void ON_CONTROL_REFLECT(UINT code, void (T::*fn)()) {
        AddReflectHandler(MessageMap::Kind::ReflectCommand, code, [this, fn](MessageCall&) {
            (static_cast<T*>(this)->*fn)();
            return true;
        });
    }
    template <class T> void ON_CONTROL_REFLECT_EX(UINT code, BOOL (T::*fn)()) {
        AddReflectHandler(MessageMap::Kind::ReflectCommand, code,
                          [this, fn](MessageCall&) { return (static_cast<T*>(this)->*fn)() != FALSE; });
    }
    template <class T> void ON_NOTIFY_REFLECT(UINT code, void (T::*fn)(NMHDR*, LRESULT*)) {
        AddReflectHandler(MessageMap::Kind::ReflectNotify, code, [this, fn](MessageCall& c) {
            (static_cast<T*>(this)->*fn)(reinterpret_cast<NMHDR*>(c.lParam), &c.result);
            return true;
        });
    }
    template <class T> void ON_NOTIFY_REFLECT_EX(UINT code, BOOL (T::*fn)(NMHDR*, LRESULT*)) {
        AddReflectHandler(MessageMap::Kind::ReflectNotify, code, [this, fn](MessageCall& c) {
            return (static_cast<T*>(this)->*fn)(reinterpret_cast<NMHDR*>(c.lParam), &c.result) != FALSE;
        });
    }

    // Standard messages with their parameters unpacked. Scroll handlers get
    // the sending control (scroll bar or up-down) as a CWnd.
    template <class T> void ON_WM_DESTROY(void (T::*fn)()) { AddVoid(WM_DESTROY, fn); }
    template <class T> void ON_WM_CLOSE(void (T::*fn)()) { AddVoid(WM_CLOSE, fn); }
    template <class T> void ON_WM_SIZE(void (T::*fn)(UINT, int, int)) {
        AddMessageHandler(WM_SIZE, [this, fn](MessageCall& c) {
            (static_cast<T*>(this)->*fn)(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
        });
    }
    template <class T> void ON_WM_MOVE(void (T::*fn)(int, int)) {
        AddMessageHandler(WM_MOVE, [this, fn](MessageCall& c) {
            (static_cast<T*>(this)->*fn)(GET_X_LPARAM(c.lParam), GET_Y_LPARAM(c.lParam));
        });
    }
    template <class T> void ON_WM_SHOWWINDOW(void (T::*fn)(BOOL, UINT)) {
        AddMessageHandler(WM_SHOWWINDOW, [this, fn](MessageCall& c) {
            (static_cast<T*>(this)->*fn)(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam));
        });
    }
    template <class T> void ON_WM_TIMER(void (T::*fn)(UINT_PTR)) {
        AddMessageHandler(WM_TIMER, [this, fn](MessageCall& c) { (static_cast<T*>(this)->*fn)(c.wParam); });
    }
    template <class T> void ON_WM_HELPINFO(BOOL (T::*fn)(HELPINFO*)) {
        AddMessageHandler(WM_HELP, [this, fn](MessageCall& c) {
            c.result = (static_cast<T*>(this)->*fn)(reinterpret_cast<HELPINFO*>(c.lParam));
        });
    }
    template <class T> void ON_WM_CONTEXTMENU(void (T::*fn)(CWnd*, CPoint)) {
        AddMessageHandler(WM_CONTEXTMENU, [this, fn](MessageCall& c) {
            (static_cast<T*>(this)->*fn)(FromHandle(reinterpret_cast<HWND>(c.wParam)), CPoint(c.lParam));
        });
    }
    template <class T> void ON_WM_SETFOCUS(void (T::*fn)(CWnd*)) {
        AddMessageHandler(WM_SETFOCUS, [this, fn](MessageCall& c) {
            (static_cast<T*>(this)->*fn)(FromHandle(reinterpret_cast<HWND>(c.wParam)));
        });
    }
    template <class T> void ON_WM_KILLFOCUS(void (T::*fn)(CWnd*)) {
        AddMessageHandler(WM_KILLFOCUS, [this, fn](MessageCall& c) {
            (static_cast<T*>(this)->*fn)(FromHandle(reinterpret_cast<HWND>(c.wParam)));
        });
    }
    template <class T> void ON_WM_CHAR(void (T::*fn)(UINT, UINT, UINT)) { AddKey(WM_CHAR, fn); }
    template <class T> void ON_WM_KEYDOWN(void (T::*fn)(UINT, UINT, UINT)) { AddKey(WM_KEYDOWN, fn); }
    template <class T> void ON_WM_KEYUP(void (T::*fn)(UINT, UINT, UINT)) { AddKey(WM_KEYUP, fn); }
    template <class T> void ON_WM_LBUTTONDOWN(void (T::*fn)(UINT, CPoint)) { AddMouse(WM_LBUTTONDOWN, fn); }
    template <class T> void ON_WM_LBUTTONUP(void (T::*fn)(UINT, CPoint)) { AddMouse(WM_LBUTTONUP, fn); }
    template <class T> void ON_WM_LBUTTONDBLCLK(void (T::*fn)(UINT, CPoint)) {
        AddMouse(WM_LBUTTONDBLCLK, fn);
    }
    template <class T> void ON_WM_RBUTTONDOWN(void (T::*fn)(UINT, CPoint)) { AddMouse(WM_RBUTTONDOWN, fn); }
    template <class T> void ON_WM_HSCROLL(void (T::*fn)(UINT, UINT, CWnd*)) { AddScroll(WM_HSCROLL, fn); }
    template <class T> void ON_WM_VSCROLL(void (T::*fn)(UINT, UINT, CWnd*)) { AddScroll(WM_VSCROLL, fn); }
    // The colours of a control (see ControlColors.h); nCtlColor is CTLCOLOR_STATIC, CTLCOLOR_EDIT, ...
    template <class T> void ON_WM_CTLCOLOR(HBRUSH (T::*fn)(CDC*, CWnd*, UINT)) {
        for (UINT kind = 0; kind <= 6; ++kind)
            AddMessageHandler(kCtlColorFirst + kind, [this, fn, kind](MessageCall& c) {
                c.result = reinterpret_cast<LRESULT>((static_cast<T*>(this)->*fn)(
                    reinterpret_cast<CDC*>(c.wParam), FromHandle(reinterpret_cast<HWND>(c.lParam)), kind));
            });
    }
    // The cursor over a window (see Cursors.h): window is the one under the mouse.
    template <class T> void ON_WM_SETCURSOR(BOOL (T::*fn)(CWnd*, UINT, UINT)) {
        AddMessageHandler(WM_SETCURSOR, [this, fn](MessageCall& c) {
            c.result = (static_cast<T*>(this)->*fn)(FromHandle(reinterpret_cast<HWND>(c.wParam)),
                                                    LOWORD(c.lParam), HIWORD(c.lParam));
        });
    }
    template <class T> void ON_WM_CREATE(int (T::*fn)(LPCREATESTRUCT)) {
        AddMessageHandler(WM_CREATE, [this, fn](MessageCall& c) {
            c.result = (static_cast<T*>(this)->*fn)(reinterpret_cast<LPCREATESTRUCT>(c.lParam));
        });
    }
    template <class T> void ON_WM_ACTIVATE(void (T::*fn)(UINT, CWnd*, BOOL)) {
        AddMessageHandler(WM_ACTIVATE, [this, fn](MessageCall& c) {
            (static_cast<T*>(this)->*fn)(LOWORD(c.wParam), FromHandle(reinterpret_cast<HWND>(c.lParam)),
                                         HIWORD(c.wParam));
        });
    }
    template <class T> void ON_WM_COPYDATA(BOOL (T::*fn)(CWnd*, COPYDATASTRUCT*)) {
        AddMessageHandler(WM_COPYDATA, [this, fn](MessageCall& c) {
            c.result = (static_cast<T*>(this)->*fn)(FromHandle(reinterpret_cast<HWND>(c.wParam)),
                                                    reinterpret_cast<COPYDATASTRUCT*>(c.lParam));
        });
    }
    template <class T> void ON_WM_DROPFILES(void (T::*fn)(HDROP)) {
        AddMessageHandler(WM_DROPFILES, [this, fn](MessageCall& c) {
            (static_cast<T*>(this)->*fn)(reinterpret_cast<HDROP>(c.wParam));
        });
    }
    template <class T> void ON_WM_MOUSEMOVE(void (T::*fn)(UINT, CPoint)) { AddMouse(WM_MOUSEMOVE, fn); }
    // Before a menu opens: the menu bar (WM_INITMENU), then each popup with its position.
    template <class T> void ON_WM_INITMENU(void (T::*fn)(CMenu*)) {
        AddMessageHandler(WM_INITMENU, [this, fn](MessageCall& c) {
            (static_cast<T*>(this)->*fn)(MenuFromHandle(reinterpret_cast<HMENU>(c.wParam)));
        });
    }
    template <class T> void ON_WM_INITMENUPOPUP(void (T::*fn)(CMenu*, UINT, BOOL)) {
        AddMessageHandler(WM_INITMENUPOPUP, [this, fn](MessageCall& c) {
            (static_cast<T*>(this)->*fn)(MenuFromHandle(reinterpret_cast<HMENU>(c.wParam)), LOWORD(c.lParam),
                                         HIWORD(c.lParam));
        });
    }
    template <class T> void ON_WM_GETMINMAXINFO(void (T::*fn)(MINMAXINFO*)) {
        AddMessageHandler(WM_GETMINMAXINFO, [this, fn](MessageCall& c) {
            (static_cast<T*>(this)->*fn)(reinterpret_cast<MINMAXINFO*>(c.lParam));
        });
    }

    void AddMessageHandler(UINT message, std::function<void(MessageCall&)> fn);
    void AddNotifyHandler(UINT code, UINT firstId, UINT lastId, std::function<void(NMHDR*, LRESULT*)> fn);
    void AddReflectHandler(MessageMap::Kind kind, UINT code, MessageMap::Handler fn);

private:
    friend class WindowFactory;
    static constexpr UINT kCtlColorFirst =
        0x0132; // WM_CTLCOLORMSGBOX; the seven kinds follow in CTLCOLOR_ order
    template <class T> void AddVoid(UINT message, void (T::*fn)()) {
        AddMessageHandler(message, [this, fn](MessageCall&) { (static_cast<T*>(this)->*fn)(); });
    }
    template <class T> void AddKey(UINT message, void (T::*fn)(UINT, UINT, UINT)) {
        AddMessageHandler(message, [this, fn](MessageCall& c) {
            (static_cast<T*>(this)->*fn)(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam));
        });
    }
    template <class T> void AddMouse(UINT message, void (T::*fn)(UINT, CPoint)) {
        AddMessageHandler(message, [this, fn](MessageCall& c) {
            (static_cast<T*>(this)->*fn)(static_cast<UINT>(c.wParam), CPoint(c.lParam));
        });
    }
    template <class T> void AddScroll(UINT message, void (T::*fn)(UINT, UINT, CWnd*)) {
        AddMessageHandler(message, [this, fn](MessageCall& c) {
            (static_cast<T*>(this)->*fn)(LOWORD(c.wParam), HIWORD(c.wParam),
                                         FromHandle(reinterpret_cast<HWND>(c.lParam)));
        });
    }
    BOOL ReflectChildNotify(MessageMap::Kind kind, UINT code, MessageCall& call);
    static CMenu* MenuFromHandle(HMENU menu);
};

// Free forms of the calls, for code that holds handles.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL IsWindow(HWND hwnd);
std::string GetClassName(HWND hwnd);
