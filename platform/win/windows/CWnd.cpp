/*
 * Implements window objects on top of Qt widgets. A CWnd holds a handle, and the handle's record
 * holds the widget, the styles, the id and the one CWnd that currently speaks for the window;
 * attaching and detaching must change both directions of that link together. WindowProc offers
 * commands and notifications to the child control that sent them, then to this object, and other
 * messages to the message map; what nobody handles goes to the window class. Handlers can destroy
 * the window, so code that sends a message checks the widget or handle again before using it
 * further.
 */
#include "platform/win/windows/CWnd.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/frames/CControlBar.h"
#include "platform/win/graphics/CFont.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/menus/MenuView.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/windows/UiText.h"
#include "platform/win/windows/WindowClass.h"
#include "platform/win/windows/WindowFactory.h"
#include "platform/win/windows/WindowFrame.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowPlacement.h"
#include "platform/win/windows/WindowProperties.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <climits>
#include <functional>

const CRuntimeClass CWnd::classCWnd{"CWnd", sizeof(CWnd), 0xFFFF, nullptr, &CCmdTarget::classCCmdTarget};
// These two have no window of their own; SetWindowPos compares their addresses to recognise the
// top and the bottom of the stacking order.
const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;

namespace {

// Liveness is asked before the handle is dereferenced, so a stale handle yields null here.
QWidget* WidgetOf(HWND hwnd) {
    return WindowRegistry::IsLive(hwnd) ? hwnd->widget.data() : nullptr;
}

// Registered direct children in creation order.
std::vector<HWND> ChildrenOf(HWND hwnd) {
    std::vector<HWND> out;
    QWidget* widget = WidgetOf(hwnd);
    if (!widget)
        return out;
    // A widget's child list can also hold layouts, timers and inner helper widgets; only widgets
    // registered with a handle count as child windows.
    for (QObject* child : widget->children())
        if (auto* w = qobject_cast<QWidget*>(child))
            if (HWND h = WindowRegistry::FromWidget(w))
                out.push_back(h);
    return out;
}

// The controls a dialog's Tab key walks: children and, inside child dialogs
// that are part of the dialog (DS_CONTROL), their children.
void CollectTabItems(HWND hwnd, std::vector<HWND>& out) {
    // A container is replaced by its own children at its place in the order, so it is not a Tab
    // item itself.
    for (HWND child : ChildrenOf(hwnd)) {
        if (child->exStyle & WS_EX_CONTROLPARENT ||
            (child->style & DS_CONTROL && child->windowClass && child->windowClass->Name() == "#32770"))
            CollectTabItems(child, out);
        else
            out.push_back(child);
    }
}

// Reads a whole number with optional spaces around it; the entire text must fit. Signed, " -12 "
// gives -12, while "12a" fails; unsigned, "-1" fails because the minus sign is not a digit.
bool ParseDialogInt(const std::string& text, bool isSigned, long long& value) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (isSigned && i < text.size() && text[i] == '-')
        negative = true, ++i;
    std::size_t digits = i;
    value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        value = value * 10 + (text[i++] - '0');
        // Checking after each digit keeps value from overflowing on long input. Signed input may
        // reach 2147483648 here because the sign is applied later; the final check then accepts it
        // only with a minus sign.
        if (value > (isSigned ? INT_MAX + 1LL : UINT_MAX))
            return false;
    }
    // An empty text, or a minus sign alone, has no digits and is not a number.
    if (i == digits)
        return false;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    if (i != text.size() || (negative ? -value < INT_MIN : isSigned && value > INT_MAX))
        return false;
    value = negative ? -value : value;
    return true;
}

} // namespace

CWnd::CWnd() = default;

// Three cases are told apart: the handle already speaks through another object, this object was
// attached over a default one, or the window belongs to this object and is destroyed with it.
CWnd::~CWnd() {
    if (!m_hWnd || !WindowRegistry::IsLive(m_hWnd)) {
        return;
    }
    // The derived parts of this object are gone: its handlers must not run.
    m_messageMap.Clear();
    HWND hwnd = m_hWnd;
    // Another object represents the window now, so this one only forgets the handle and leaves the
    // window alone.
    if (hwnd->wnd != this) {
        m_hWnd = nullptr;
        return;
    }
    // A default object is waiting in the handle, so the window outlives this object and is handed
    // back to it.
    if (hwnd->defaultWnd) {
        UnsubclassWindow();
        return;
    }
    // A window this object created: it goes with the object, seen by a stand-in.
    hwnd->defaultWnd = std::make_unique<CWnd>();
    hwnd->wnd = hwnd->defaultWnd.get();
    hwnd->wnd->m_hWnd = hwnd;
    m_hWnd = nullptr;
    WindowFactory::Destroy(hwnd);
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    return WindowRegistry::IsLive(hwnd) ? hwnd->wnd : nullptr;
}

QWidget* CWnd::GetWidget() const {
    return WidgetOf(m_hWnd);
}

CWnd* CWnd::FromWidget(const QWidget* widget) {
    HWND hwnd = WindowRegistry::FromWidget(widget);
    return hwnd ? hwnd->wnd : nullptr;
}

BOOL CWnd::Create(const char* className, const std::string& text, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, DWORD exStyle) {
    // One object represents at most one window, and a control needs a parent that already has its
    // window.
    if (m_hWnd || !parent || !parent->m_hWnd)
        return FALSE;
    HWND hwnd = WindowFactory::CreateControl(WindowClass::Find(className ? className : ""), parent->m_hWnd,
                                             text, style, exStyle, static_cast<int>(id), rect, this);
    return hwnd ? TRUE : FALSE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    CWnd* control = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    return control ? SubclassWindow(control->m_hWnd) : FALSE;
}

// Takes over an existing window: this object replaces the default one, which the handle keeps so
// that UnsubclassWindow can put it back.
BOOL CWnd::SubclassWindow(HWND hwnd) {
    // Only a live window still represented by its default object can be taken. A second object
    // trying to attach to the same handle gets FALSE, as does an object that already has a window.
    if (m_hWnd || !WindowRegistry::IsLive(hwnd) || !hwnd->defaultWnd || hwnd->wnd != hwnd->defaultWnd.get())
        return FALSE;
    // The default object loses its handle but stays owned by the record; otherwise two objects
    // would claim the same window.
    hwnd->defaultWnd->m_hWnd = nullptr;
    hwnd->wnd = this;
    m_hWnd = hwnd;
    return TRUE;
}

// Undoes SubclassWindow and returns the handle, which stays alive. It gives null, and changes
// nothing, when there is no default object to go back to or another object represents the window.
HWND CWnd::UnsubclassWindow() {
    HWND hwnd = m_hWnd;
    if (!hwnd || !hwnd->defaultWnd || hwnd->wnd != this)
        return nullptr;
    hwnd->wnd = hwnd->defaultWnd.get();
    hwnd->wnd->m_hWnd = hwnd;
    m_hWnd = nullptr;
    return hwnd;
}

BOOL CWnd::DestroyWindow() {
    return m_hWnd ? WindowFactory::Destroy(m_hWnd) : FALSE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return MessageDispatch::Send(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return MessageDispatch::Post(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* control = GetDlgItem(id);
    return control ? control->SendMessage(message, wParam, lParam) : 0;
}

// Routes one message. Commands and notifications go through OnCommand and OnNotify and do not
// reach the plain message lookup further down.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam))
            return 0;
        return DefWindowProc(message, wParam, lParam);
    }
    if (message == WM_NOTIFY) {
        LRESULT result = 0;
        if (OnNotify(wParam, lParam, &result))
            return result;
        return DefWindowProc(message, wParam, lParam);
    }
    // A handler that is found replaces the default processing; one that wants it as well calls
    // Default.
    if (const MessageMap::Handler* handler = m_messageMap.Find(MessageMap::Kind::Message, message, 0)) {
        MessageCall call;
        call.message = message;
        call.wParam = wParam;
        call.lParam = lParam;
        (*handler)(call);
        return call.result;
    }
    return DefWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The window may already be gone when a handler asks for default processing, and its class can
    // then no longer be read.
    if (!WindowRegistry::IsLive(m_hWnd))
        return 0;
    WindowClass* windowClass = m_hWnd->windowClass;
    return windowClass ? windowClass->WndProc(m_hWnd, message, wParam, lParam)
                       : WindowClass::DefaultProc(m_hWnd, message, wParam, lParam);
}

// Repeats the message being handled with the parameters it arrived with, passing over the message
// map. Outside the handling of a message by this object the result is 0.
LRESULT CWnd::Default() {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    if (!MessageDispatch::CurrentMessage(this, message, wParam, lParam))
        return 0;
    return DefWindowProc(message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

// With a control, wParam carries the id in its low word and the notification code in its high
// word: 0x00010064 is code 1 from id 100. Without one the high word is ignored.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    auto control = reinterpret_cast<HWND>(lParam);
    UINT id = LOWORD(wParam);
    int code = control ? HIWORD(wParam) : CN_COMMAND; // menus and accelerators are commands
    if (control) {
        CWnd* child = FromHandle(control);
        // The control gets the first chance to handle its own command, and the parent sees it only
        // if the control declines. A window that names itself as the sender is not asked twice.
        if (child && child != this && child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
            return TRUE;
    }
    return OnCmdMsg(id, code, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (!header)
        return FALSE;
    CWnd* child = FromHandle(header->hwndFrom);
    // As with commands, the sending control is asked first; this object's own handlers are looked
    // up only when it declines.
    if (child && child != this && child->OnChildNotify(WM_NOTIFY, wParam, lParam, pResult))
        return TRUE;
    // Notifications are matched by code and by the sender's id, so one code can have different
    // handlers for different id ranges.
    const MessageMap::Handler* handler =
        m_messageMap.Find(MessageMap::Kind::Notify, header->code, static_cast<UINT>(header->idFrom));
    if (!handler)
        return FALSE;
    MessageCall call;
    call.message = WM_NOTIFY;
    call.wParam = wParam;
    call.lParam = lParam;
    call.id = static_cast<UINT>(header->idFrom);
    call.code = header->code;
    (*handler)(call);
    if (pResult)
        *pResult = call.result;
    return TRUE;
}

// Runs on the control itself with the message its parent received. Any message but WM_COMMAND is
// read as a notification, so lParam must then point to an NMHDR.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    MessageCall call;
    call.message = message;
    call.wParam = wParam;
    call.lParam = lParam;
    BOOL handled = message == WM_COMMAND
                       ? ReflectChildNotify(MessageMap::Kind::ReflectCommand, HIWORD(wParam), call)
                       : ReflectChildNotify(MessageMap::Kind::ReflectNotify,
                                            reinterpret_cast<NMHDR*>(lParam)->code, call);
    // The result is written only when a handler took the message, so the caller's value stays as
    // it was otherwise; commands pass no result pointer.
    if (handled && pResult)
        *pResult = call.result;
    return handled;
}

BOOL CWnd::ReflectChildNotify(MessageMap::Kind kind, UINT code, MessageCall& call) {
    const MessageMap::Handler* handler = m_messageMap.Find(kind, code, 0);
    // The handler's own return value decides: false counts as not handled, and the parent then
    // gets its turn.
    return handler && (*handler)(call) ? TRUE : FALSE;
}

void CWnd::AddMessageHandler(UINT message, std::function<void(MessageCall&)> fn) {
    // The wrapper reports true because a plain message handler has no way to decline; its outcome
    // is what it leaves in call.result.
    m_messageMap.Add(MessageMap::Kind::Message, message, 0, 0, [fn = std::move(fn)](MessageCall& call) {
        fn(call);
        return true;
    });
}

void CWnd::AddNotifyHandler(UINT code, UINT firstId, UINT lastId, std::function<void(NMHDR*, LRESULT*)> fn) {
    m_messageMap.Add(MessageMap::Kind::Notify, code, firstId, lastId,
                     [fn = std::move(fn)](MessageCall& call) {
                         // The handler writes straight into call.result, which OnNotify copies out
                         // to its caller.
                         fn(reinterpret_cast<NMHDR*>(call.lParam), &call.result);
                         return true;
                     });
}

void CWnd::AddReflectHandler(MessageMap::Kind kind, UINT code, MessageMap::Handler fn) {
    // Stored without a wrapper, unlike the other two kinds, so the handler can return false to let
    // the parent see the message as well.
    m_messageMap.Add(kind, code, 0, 0, std::move(fn));
}

int CWnd::GetDlgCtrlID() const {
    return WindowRegistry::IsLive(m_hWnd) ? m_hWnd->id : 0;
}

// Returns the id the window had before; 0 can mean a dead handle as well as an old id of 0.
int CWnd::SetDlgCtrlID(int id) {
    if (!WindowRegistry::IsLive(m_hWnd))
        return 0;
    int old = m_hWnd->id;
    m_hWnd->id = id;
    return old;
}

CWnd* CWnd::GetParent() const {
    QWidget* widget = GetWidget();
    // Widgets without a handle that lie between a window and its parent are passed over, so the
    // nearest registered ancestor is the parent.
    HWND parent = widget ? WindowRegistry::FromWidgetOrAncestor(widget->parentWidget()) : nullptr;
    return parent ? parent->wnd : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const {
    const CWnd* wnd = this;
    // The climb ends at the first window without WS_CHILD, which is this window itself when it is
    // not a child. A child without a registered parent gives null.
    while (wnd && (wnd->GetStyle() & WS_CHILD))
        wnd = wnd->GetParent();
    return const_cast<CWnd*>(wnd);
}

// Looks at direct children only; when several share the id, the first in child order is returned.
CWnd* CWnd::GetDlgItem(int id) const {
    for (HWND child : ChildrenOf(m_hWnd))
        if (child->id == id)
            return child->wnd;
    return nullptr;
}

// Answers each relation from a fresh list of children, so a caller walking from sibling to sibling
// follows the order as it is at each step.
CWnd* CWnd::GetWindow(UINT relation) const {
    if (relation == GW_CHILD) {
        auto children = ChildrenOf(m_hWnd);
        return children.empty() ? nullptr : children.front()->wnd;
    }
    // A window is either a child with a parent or a top-level window with an owner; a child
    // therefore has no owner here.
    if (relation == GW_OWNER)
        return (GetStyle() & WS_CHILD) ? nullptr : GetParent();
    CWnd* parent = GetParent();
    if (!parent || !(GetStyle() & WS_CHILD))
        return nullptr;
    auto siblings = ChildrenOf(parent->m_hWnd);
    if (siblings.empty())
        return nullptr;
    if (relation == GW_HWNDFIRST)
        return siblings.front()->wnd;
    if (relation == GW_HWNDLAST)
        return siblings.back()->wnd;
    // Finds this window among its siblings. The first has no previous and the last no next one, so
    // both ends give null, which is what ends a walk such as the one in RepositionBars.
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i] != m_hWnd)
            continue;
        if (relation == GW_HWNDNEXT)
            return i + 1 < siblings.size() ? siblings[i + 1]->wnd : nullptr;
        if (relation == GW_HWNDPREV)
            return i > 0 ? siblings[i - 1]->wnd : nullptr;
    }
    return nullptr;
}

// Collects the candidates in Tab order, finds where control stands among them and steps on from
// there, wrapping round at the ends.
CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
    std::vector<HWND> items;
    CollectTabItems(m_hWnd, items);
    std::vector<HWND> stops;
    for (HWND h : items) {
        QWidget* w = h->widget;
        // The starting control is kept even if it is disabled or no tab stop, because its place in
        // the order is needed. isVisibleTo asks whether a control would show together with this
        // window, so the walk also works before the window is shown.
        if (h == (control ? control->m_hWnd : nullptr) ||
            ((h->style & WS_TABSTOP) && w && w->isVisibleTo(GetWidget()) && w->isEnabled()))
            stops.push_back(h);
    }
    if (stops.empty())
        return nullptr;
    auto it = std::find(stops.begin(), stops.end(), control ? control->m_hWnd : nullptr);
    std::size_t n = stops.size();
    // With no starting control the position is chosen so that the first step lands on an end. With
    // three stops, forward starts at 2 and reaches (2 + 1) % 3 = 0; backward starts at 0 and
    // reaches (0 + 3 - 1) % 3 = 2.
    std::size_t at =
        it == stops.end() ? (previous ? 0 : n - 1) : static_cast<std::size_t>(it - stops.begin());
    // The last step, n, comes back to the starting position, so a control that is the only usable
    // stop is its own successor.
    for (std::size_t step = 1; step <= n; ++step) {
        HWND h = stops[(previous ? at + n - step : at + step) % n];
        // Checked again because the starting control was let into the list without meeting these
        // conditions.
        if (h->style & WS_TABSTOP && h->widget->isEnabled() && h->widget->isVisibleTo(GetWidget()))
            return h->wnd;
    }
    return nullptr;
}

BOOL CWnd::IsChild(const CWnd* wnd) const {
    QWidget* mine = GetWidget();
    QWidget* other = wnd ? wnd->GetWidget() : nullptr;
    // isAncestorOf stays within one top-level window, so a dialog owned by this window does not
    // count as its child.
    return mine && other && other != mine && mine->isAncestorOf(other) ? TRUE : FALSE;
}

DWORD CWnd::GetStyle() const {
    QWidget* widget = GetWidget();
    if (!widget)
        return 0;
    // Visibility and the disabled state are read from the widget, since the stored bits can lag
    // behind it. Both describe the window's own state: a shown child of a hidden parent still has
    // WS_VISIBLE.
    DWORD style = m_hWnd->style & ~(WS_VISIBLE | WS_DISABLED);
    if (!widget->isHidden())
        style |= WS_VISIBLE;
    if (widget->testAttribute(Qt::WA_ForceDisabled))
        style |= WS_DISABLED;
    return style;
}

DWORD CWnd::GetExStyle() const {
    return WindowRegistry::IsLive(m_hWnd) ? m_hWnd->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    QWidget* widget = GetWidget();
    if (!widget)
        return FALSE;
    DWORD old = GetStyle();
    DWORD style = (old & ~remove) | add;
    m_hWnd->style = style;
    // Comparing with the old style limits the widget calls to bits that really change; adding
    // WS_VISIBLE to a window already shown does nothing to the widget.
    if ((style ^ old) & WS_DISABLED)
        widget->setEnabled(!(style & WS_DISABLED));
    if ((style ^ old) & WS_VISIBLE)
        widget->setVisible(style & WS_VISIBLE);
    return style != old ? TRUE : FALSE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
    QWidget* widget = GetWidget();
    if (!widget)
        return FALSE;
    const DWORD old = m_hWnd->exStyle;
    m_hWnd->exStyle = (old & ~remove) | add;
    // Only a top-level window has a frame to change. Its window type is cleared and set anew,
    // while the other window flags are kept.
    if (((old ^ m_hWnd->exStyle) & WS_EX_DLGMODALFRAME) && widget->isWindow()) {
        const Qt::WindowFlags flags = widget->windowFlags() & ~Qt::WindowType_Mask;
        // Qt hides a widget whose window flags are set, so whether it was visible is noted first
        // and it is shown again afterwards.
        const bool shown = widget->isVisible();
        widget->setWindowFlags(flags | ((m_hWnd->exStyle & WS_EX_DLGMODALFRAME) ? Qt::Dialog : Qt::Window));
        if (shown)
            widget->show();
    }
    return m_hWnd->exStyle != old ? TRUE : FALSE;
}

// Stacks the visible control bars in the id range in child order, from both edges inwards. In a
// client area 300 high, top bars of 30 and 20 go to 0 and 30, and a bottom bar of 22 goes to 278.
void CWnd::RepositionBars(UINT first, UINT last, UINT) {
    CRect client;
    GetClientRect(&client);
    int top = client.top;
    int bottom = client.bottom;
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        auto* bar = dynamic_cast<CControlBar*>(child);
        const auto id = static_cast<UINT>(child->GetDlgCtrlID());
        // Hidden bars are skipped and take no room, so the bars after them close the gap.
        if (!bar || id < first || id > last || !(bar->GetStyle() & WS_VISIBLE))
            continue;
        const int height = bar->CalcFixedLayout(TRUE, TRUE).cy;
        if (bar->IsBottom()) {
            bottom -= height;
            bar->MoveWindow(client.left, bottom, client.Width(), height);
        } else {
            bar->MoveWindow(client.left, top, client.Width(), height);
            top += height;
        }
    }
}

std::string CWnd::GetClassName() const {
    return ::GetClassName(m_hWnd);
}

void CWnd::SetWindowText(const std::string& text) {
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::string CWnd::GetWindowText() const {
    auto* self = const_cast<CWnd*>(this);
    LRESULT length = self->SendMessage(WM_GETTEXTLENGTH);
    // The extra character is room for the terminating null that WM_GETTEXT writes. For "abc" the
    // buffer holds 4, and the text is then cut to the count that was copied.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    LRESULT copied = self->SendMessage(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

int CWnd::GetWindowTextLength() const {
    return static_cast<int>(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXTLENGTH));
}

void CWnd::SetDlgItemText(int id, const std::string& text) {
    if (CWnd* control = GetDlgItem(id))
        control->SetWindowText(text);
}

std::string CWnd::GetDlgItemText(int id) const {
    CWnd* control = GetDlgItem(id);
    return control ? control->GetWindowText() : std::string();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    // The same bits print differently by sign: 4294967295 appears as -1 when isSigned is set.
    SetDlgItemText(id, isSigned ? FormatString("%d", static_cast<int>(value)) : FormatString("%u", value));
}

// Returns 0 for a missing control, for text that is no number and for a real zero; only
// translated, which may be null, tells them apart. A negative value comes back as its unsigned
// bits, so -1 is 4294967295.
UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    long long value = 0;
    CWnd* control = GetDlgItem(id);
    bool ok = control && ParseDialogInt(control->GetWindowText(), isSigned, value);
    if (translated)
        *translated = ok ? TRUE : FALSE;
    return ok ? static_cast<UINT>(value) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check) {
    SendDlgItemMessage(id, BM_SETCHECK, check);
}

UINT CWnd::IsDlgButtonChecked(int id) const {
    return static_cast<UINT>(const_cast<CWnd*>(this)->SendDlgItemMessage(id, BM_GETCHECK));
}

// Sets each direct child in the id range, checked or not, so the group ends with the chosen button
// alone. A checkId outside the range clears the whole group.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    for (HWND child : ChildrenOf(m_hWnd))
        if (child->id >= firstId && child->id <= lastId)
            MessageDispatch::Send(child, BM_SETCHECK, child->id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
}

// The first checked button in child order wins; 0 means that none in the range is checked.
int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
    for (HWND child : ChildrenOf(m_hWnd))
        if (child->id >= firstId && child->id <= lastId &&
            MessageDispatch::Send(child, BM_GETCHECK, 0, 0) == BST_CHECKED)
            return child->id;
    return 0;
}

// Returns whether the window was disabled before the call, not whether the call succeeded.
BOOL CWnd::EnableWindow(BOOL enable) {
    QWidget* widget = GetWidget();
    if (!widget)
        return FALSE;
    BOOL wasDisabled = widget->testAttribute(Qt::WA_ForceDisabled) ? TRUE : FALSE;
    // The two values have opposite senses, so being equal means the state must change: a disabled
    // window (TRUE) being enabled (TRUE). Otherwise nothing is sent.
    if (wasDisabled == (enable ? TRUE : FALSE)) {
        widget->setEnabled(enable != FALSE);
        SendMessage(WM_ENABLE, enable ? TRUE : FALSE);
    }
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    QWidget* widget = GetWidget();
    return widget && !widget->testAttribute(Qt::WA_ForceDisabled) ? TRUE : FALSE;
}

// Returns whether the window was shown before, judged by its own state and not by whether a parent
// hides it.
BOOL CWnd::ShowWindow(int command) {
    QWidget* widget = GetWidget();
    if (!widget)
        return FALSE;
    BOOL wasVisible = widget->isHidden() ? FALSE : TRUE;
    bool show = command != SW_HIDE;
    // Sent only when visibility really changes, and before the widget changes, so a handler still
    // finds the old state.
    if (show != (wasVisible != FALSE))
        SendMessage(WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    // The WM_SHOWWINDOW handler may have destroyed the window, so the widget is fetched again
    // before it is touched.
    if (!(widget = GetWidget()))
        return wasVisible;
    switch (command) {
    case SW_HIDE:
        widget->hide();
        break;
    case SW_SHOWMAXIMIZED:
        widget->showMaximized();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
        widget->showMinimized();
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        // Restoring from a minimized or maximized state applies to top-level windows; a child is
        // simply shown.
        widget->isWindow() ? widget->showNormal() : widget->show();
        break;
    default:
        widget->show();
        break;
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
    QWidget* widget = GetWidget();
    return widget && widget->isVisible() ? TRUE : FALSE;
}

CWnd* CWnd::SetFocus() {
    // Read before the focus moves, since the caller is given the window that had it.
    CWnd* previous = GetFocus();
    if (QWidget* widget = GetWidget())
        widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

CWnd* CWnd::GetFocus() {
    // The focused widget can be an inner part of a control without a handle, so the search goes up
    // to the nearest registered window.
    HWND hwnd = WindowRegistry::FromWidgetOrAncestor(MenuView::FocusBehindBar(QApplication::focusWidget()));
    return hwnd ? hwnd->wnd : nullptr;
}

void CWnd::SetRedraw(BOOL redraw) {
    SendMessage(WM_SETREDRAW, redraw);
}

void CWnd::GetWindowRect(LPRECT rect) const {
    QWidget* widget = GetWidget();
    if (!widget || !rect)
        return;
    // A top-level widget's geometry leaves out the frame, so the frame margins are added. Right
    // and bottom are computed as exclusive edges: left 10 and width 100 give 110, where
    // QRect::right() would give 109.
    QRect r = widget->isWindow() ? widget->geometry().marginsAdded(WindowFrameMargins(widget))
                                 : QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    *rect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

// The client area has its origin at (0, 0) and leaves out the strips the record reserves at the
// top, right and bottom of the widget.
void CWnd::GetClientRect(LPRECT rect) const {
    QWidget* widget = GetWidget();
    if (!widget || !rect)
        return;
    *rect = CRect(0, 0, widget->width() - m_hWnd->clientRight,
                  widget->height() - m_hWnd->clientTop - m_hWnd->clientBottom);
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    // Stacking order is left alone, which is why the null insertAfter does not raise the window.
    SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER | (repaint ? 0 : SWP_NOREDRAW));
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    if (rect)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

// Restacks, places, sizes and then shows or hides the window, and reports afterwards what changed.
// Top-level positions are for the outer frame; a child's are in its parent's client coordinates.
BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
    QWidget* widget = GetWidget();
    if (!widget)
        return FALSE;
    // Kept for the comparison at the end, so WM_MOVE and WM_SIZE are sent only for a real change.
    QRect before = widget->geometry();
    if (!(flags & SWP_NOZORDER)) {
        if (insertAfter == &wndBottom)
            widget->lower();
        else if (insertAfter && insertAfter != &wndTop && insertAfter->GetWidget())
            widget->stackUnder(insertAfter->GetWidget());
        else
            widget->raise();
    }
    if (widget->isWindow()) {
        const QMargins margins = WindowFrameMargins(widget);
        const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
        // The client goes inside the frame at (x, y): placed by its own
        // corner, its place reads back the same before the window shows as
        // after, whatever the window manager does with a frame's position.
        if (!(flags & SWP_NOMOVE))
            widget->setGeometry(QRect(QPoint(x + margins.left(), y + margins.top()), widget->size()));
        if (!(flags & SWP_NOSIZE)) {
            // The requested size includes the frame, so the margins come off: a width of 400 with
            // margins of 8 on each side leaves 384. A request smaller than the frame gives 0, not
            // a negative size.
            QSize client(std::max(0, cx - frame.width()), std::max(0, cy - frame.height()));
            // Without a sizing border the size is also fixed as minimum and maximum, so the user
            // cannot resize the window.
            if (!(m_hWnd->style & WS_THICKFRAME))
                widget->setFixedSize(client);
            else
                widget->resize(client);
        }
    } else {
        QRect r = widget->geometry();
        // Qt places a child from its parent widget's corner, while callers count from the parent's
        // client area, so the strip above that area is added here and taken off again for WM_MOVE.
        int top = WindowFactory::ClientTop(widget->parentWidget());
        if (!(flags & SWP_NOMOVE))
            r.moveTopLeft(QPoint(x, y + top));
        if (!(flags & SWP_NOSIZE))
            r.setSize(QSize(std::max(0, cx), std::max(0, cy)));
        widget->setGeometry(r);
    }
    // Showing comes after placing, so the window appears at its final position.
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(SW_SHOWNA);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    // Showing or hiding sends a message whose handler may destroy the window; the placing itself
    // has succeeded by then.
    if (!GetWidget())
        return TRUE;
    QRect after = widget->geometry();
    if (after.topLeft() != before.topLeft()) {
        QPoint origin = widget->isWindow()
                            ? after.topLeft()
                            : after.topLeft() - QPoint(0, WindowFactory::ClientTop(widget->parentWidget()));
        SendMessage(WM_MOVE, 0,
                    MAKELPARAM(static_cast<unsigned>(origin.x()),
                               static_cast<unsigned>(origin.y() + m_hWnd->clientTop)));
    }
    // The WM_MOVE handler may have destroyed the window too, so the widget is checked once more.
    // The size reported is that of the client area, not of the widget.
    if (GetWidget() && after.size() != before.size()) {
        CRect client;
        GetClientRect(&client);
        SendMessage(
            WM_SIZE, SIZE_RESTORED,
            MAKELPARAM(static_cast<unsigned>(client.Width()), static_cast<unsigned>(client.Height())));
    }
    return TRUE;
}

void CWnd::ScreenToClient(LPPOINT point) const {
    QWidget* widget = GetWidget();
    if (!widget || !point)
        return;
    QPoint p = widget->mapFromGlobal(QPoint(point->x, point->y));
    point->x = p.x();
    // Client coordinates begin below the strip at the widget's top, so its height is taken off;
    // ClientToScreen adds it back.
    point->y = p.y() - m_hWnd->clientTop;
}

void CWnd::ScreenToClient(LPRECT rect) const {
    if (!rect)
        return;
    POINT topLeft{rect->left, rect->top};
    ScreenToClient(&topLeft);
    // Only the top left corner is converted, and both corners move by the same offset, so the
    // rectangle keeps its size.
    int dx = topLeft.x - rect->left, dy = topLeft.y - rect->top;
    rect->left += dx, rect->right += dx, rect->top += dy, rect->bottom += dy;
}

void CWnd::ClientToScreen(LPPOINT point) const {
    QWidget* widget = GetWidget();
    if (!widget || !point)
        return;
    QPoint p = widget->mapToGlobal(QPoint(point->x, point->y + m_hWnd->clientTop));
    point->x = p.x();
    point->y = p.y();
}

void CWnd::ClientToScreen(LPRECT rect) const {
    if (!rect)
        return;
    POINT topLeft{rect->left, rect->top};
    ClientToScreen(&topLeft);
    int dx = topLeft.x - rect->left, dy = topLeft.y - rect->top;
    rect->left += dx, rect->right += dx, rect->top += dy, rect->bottom += dy;
}

// Centers the window over the given owner, else over its parent, and over the screen's available
// area when that window is absent or not visible.
void CWnd::CenterWindow(CWnd* alternateOwner) {
    QWidget* widget = GetWidget();
    if (!widget)
        return;
    CWnd* owner = alternateOwner ? alternateOwner : GetParent();
    QRect area;
    if (owner && owner->GetWidget() && owner->GetWidget()->isVisible()) {
        CRect r;
        owner->GetWindowRect(&r);
        area = QRect(r.left, r.top, r.Width(), r.Height());
    } else if (QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    CRect mine;
    GetWindowRect(&mine);
    // Half of the spare room goes on each side: an area at 100 that is 800 wide puts a window of
    // 300 at 350. A window larger than the area gets a negative offset and sticks out evenly.
    int x = area.left() + (area.width() - mine.Width()) / 2;
    int y = area.top() + (area.height() - mine.Height()) / 2;
    if (widget->isWindow()) {
        // Wholly on the screen's available area where it fits, its title
        // bar always: an owner near the edge does not push it off.
        if (QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen()) {
            const QRect available = screen->availableGeometry();
            // The upper limit is applied first and the lower one last, so a window larger than the
            // screen keeps its left and top edges on it. QRect::right() is the last pixel inside,
            // hence the + 1: on 0 to 1919 a width of 300 allows x up to 1620.
            x = std::max(available.left(), std::min(x, available.right() + 1 - mine.Width()));
            y = std::max(available.top(), std::min(y, available.bottom() + 1 - mine.Height()));
        }
        SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    } else if (CWnd* parent = GetParent()) {
        // The place was worked out in screen coordinates, but a child is positioned in its
        // parent's client area.
        POINT p{x, y};
        parent->ScreenToClient(&p);
        SetWindowPos(nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
}

void CWnd::Invalidate(BOOL) {
    // update() only schedules a repaint, so several calls can be merged into one; UpdateWindow
    // paints at once through repaint().
    if (QWidget* widget = GetWidget())
        widget->update();
}

void CWnd::UpdateWindow() {
    if (QWidget* widget = GetWidget())
        widget->repaint();
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}

CFont* CWnd::GetFont() const {
    return reinterpret_cast<CFont*>(const_cast<CWnd*>(this)->SendMessage(WM_GETFONT));
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapseMs, void*) {
    QWidget* widget = GetWidget();
    if (!widget)
        return 0;
    // One timer exists for each id. Setting an id that is already running keeps its timer and
    // restarts it with the new interval.
    QTimer*& timer = m_hWnd->timers[id];
    if (!timer) {
        timer = new QTimer(widget);
        // The handle is captured instead of this object, so ticks still arrive after another CWnd
        // takes over the window. The timer is a child of the widget and is deleted with it.
        HWND hwnd = m_hWnd;
        QObject::connect(timer, &QTimer::timeout,
                         [hwnd, id] { MessageDispatch::Send(hwnd, WM_TIMER, id, 0); });
    }
    // Intervals under 10 ms are raised to 10, so a request for 0 does not flood the event loop.
    timer->start(static_cast<int>(std::max<UINT>(elapseMs, 10)));
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    if (!WindowRegistry::IsLive(m_hWnd))
        return FALSE;
    auto it = m_hWnd->timers.find(id);
    if (it == m_hWnd->timers.end())
        return FALSE;
    delete it->second;
    // The entry must go with the timer; SetTimer would otherwise find the deleted pointer and
    // restart it.
    m_hWnd->timers.erase(it);
    return TRUE;
}

CMenu* CWnd::GetMenu() const {
    return WindowRegistry::IsLive(m_hWnd) ? CMenu::FromHandle(m_hWnd->menu) : nullptr;
}

BOOL CWnd::SetMenu(CMenu* menu) {
    if (!GetWidget())
        return FALSE;
    MenuView::SetMenuBar(m_hWnd, menu ? menu->m_hMenu : nullptr);
    return TRUE;
}

CMenu* CWnd::MenuFromHandle(HMENU menu) {
    return CMenu::FromHandle(menu);
}

void CWnd::DrawMenuBar() {
    if (GetWidget())
        MenuView::RedrawMenuBar(m_hWnd);
}

int CWnd::MessageBox(const std::string& text, const std::string& caption, UINT type) {
    // The :: is needed because the member hides the free function of the same name; the wrappers
    // below use it for the same reason.
    return ::MessageBox(m_hWnd, text, caption, type);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* placement) const {
    return ::GetWindowPlacement(m_hWnd, placement);
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* placement) {
    return ::SetWindowPlacement(m_hWnd, placement);
}

BOOL CWnd::IsIconic() const {
    return ::IsIconic(m_hWnd);
}

BOOL CWnd::IsZoomed() const {
    return ::IsZoomed(m_hWnd);
}

BOOL CWnd::SetForegroundWindow() {
    return ::SetForegroundWindow(m_hWnd);
}

CWnd* CWnd::GetLastActivePopup() const {
    return FromHandle(::GetLastActivePopup(m_hWnd));
}

BOOL CWnd::SetProp(const std::string& name, void* data) {
    return ::SetProp(m_hWnd, name, data);
}

void* CWnd::GetProp(const std::string& name) const {
    return ::GetProp(m_hWnd, name);
}

void* CWnd::RemoveProp(const std::string& name) {
    return ::RemoveProp(m_hWnd, name);
}

void CWnd::DragAcceptFiles(BOOL accept) {
    ::DragAcceptFiles(m_hWnd, accept);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) {
    for (HWND child : ChildrenOf(m_hWnd)) {
        // Handling the message may destroy the child, and its handle value may be used again for a
        // new window. The serial taken beforehand tells the two apart, so the descent goes only
        // into the window that got the message.
        std::uint64_t serial = WindowRegistry::SerialOf(child);
        MessageDispatch::Send(child, message, wParam, lParam);
        if (deep && WindowRegistry::IsLive(child, serial) && child->wnd)
            child->wnd->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return MessageDispatch::Send(hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return MessageDispatch::Post(hwnd, message, wParam, lParam);
}

BOOL IsWindow(HWND hwnd) {
    return WindowRegistry::IsLive(hwnd) ? TRUE : FALSE;
}

std::string GetClassName(HWND hwnd) {
    if (!WindowRegistry::IsLive(hwnd))
        return std::string();
    return hwnd->windowClass ? hwnd->windowClass->Name() : std::string();
}
