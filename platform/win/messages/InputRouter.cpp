/*
 * Filters the application's Qt events and sends them on as window messages. A key or mouse event
 * first passes FirstDelivery, is built into a MSG, offered to WalkPreTranslate and then sent
 * through SendInput. The result decides the filter's answer: true ends the event, false lets Qt
 * give it to the widget, which happens when the window's default processing passed the input back.
 * Handlers may destroy windows or rewrite the message, so windows are checked for life again
 * before they are used. Focus changes come by a signal instead and are sent as a pair of messages.
 */
#include "platform/win/messages/InputRouter.h"

#include "platform/win/graphics/Cursors.h"
#include "platform/win/menus/MenuView.h"
#include "platform/win/messages/Keyboard.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Packs the key message's lParam: repeat count 1 in the low word, scan code in bits 16 to 23, Alt
// in bit 29, key already down in bit 30, release in bit 31. Scan code 0x1E gives 0x001E0001 on the
// first press, 0x401E0001 on auto-repeat and 0xC01E0001 on release.
LPARAM KeyParam(const QKeyEvent& event, bool up) {
    DWORD repeat = 1;
    DWORD scan = event.nativeScanCode() & 0xFF;
    DWORD flags = (event.modifiers() & Qt::AltModifier) ? 0x20000000u : 0;
    if (event.isAutoRepeat())
        flags |= 0x40000000u;
    if (up)
        flags |= 0xC0000000u;
    return static_cast<LPARAM>(repeat | scan << 16 | flags);
}

WPARAM MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    WPARAM keys = 0;
    if (buttons & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (mods & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (mods & Qt::ControlModifier)
        keys |= MK_CONTROL;
    return keys;
}

UINT MouseMessage(const QMouseEvent& event) {
    bool left = event.button() == Qt::LeftButton;
    bool right = event.button() == Qt::RightButton;
    if (!left && !right)
        return 0;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        return left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    case QEvent::MouseButtonRelease:
        return left ? WM_LBUTTONUP : WM_RBUTTONUP;
    case QEvent::MouseButtonDblClick:
        return left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK;
    default:
        return 0;
    }
}

// Sends an input message to its window; true when the window's default
// processing handed it back to the Qt widget.
bool SendInput(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MessageDispatch::NativeInputScope scope;
    MessageDispatch::Send(hwnd, message, wParam, lParam);
    return scope.PassedToNative();
}

void SendHelp(HWND hwnd, const QPoint& global) {
    HELPINFO info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = hwnd->id;
    info.hItemHandle = hwnd;
    info.MousePos.x = global.x();
    info.MousePos.y = global.y();
    MessageDispatch::Send(hwnd, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

} // namespace

void InputRouter::Install() {
    static InputRouter* router = nullptr;
    if (router || !qApp)
        return;
    router = new InputRouter;
    qApp->installEventFilter(router);
    QObject::connect(qApp, &QApplication::focusChanged, router, &InputRouter::OnFocusChanged);
}

bool InputRouter::eventFilter(QObject* object, QEvent* event) {
    // A key that RouteKey itself sends to the widget must pass untouched, or it would be routed
    // again.
    if (m_synthesizing || !object->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(object);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        // Held over the whole routing, so that the work MessageDispatch runs after handlers waits
        // until the key and its character have both been sent.
        MessageDispatch::HandlerScope handling;
        return RouteKey(target, static_cast<QKeyEvent*>(event));
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        MessageDispatch::HandlerScope handling;
        return RouteMouse(target, static_cast<QMouseEvent*>(event));
    }
    case QEvent::ContextMenu: {
        MessageDispatch::HandlerScope handling;
        return RouteContextMenu(target, static_cast<QContextMenuEvent*>(event));
    }
    case QEvent::InputMethod: {
        MessageDispatch::HandlerScope handling;
        return RouteInputMethod(target, static_cast<QInputMethodEvent*>(event));
    }
    case QEvent::Enter:
        // The mouse came over a window: it chooses the cursor shown there.
        if (HWND hwnd = WindowRegistry::FromWidget(target))
            CursorQuestion::Ask(hwnd);
        return false;
    default:
        return false;
    }
}

// Qt hands an event a widget ignores on to its parent; only its first
// delivery is routed.
bool InputRouter::FirstDelivery(const QEvent* event, ulong timestamp, int detail) {
    if (event == m_lastEvent && event->type() == m_lastType && timestamp == m_lastTimestamp &&
        detail == m_lastDetail)
        return false;
    m_lastEvent = event;
    m_lastType = event->type();
    m_lastTimestamp = timestamp;
    m_lastDetail = detail;
    return true;
}

bool InputRouter::WalkPreTranslate(MSG& msg) {
    QWidget* widget = WindowRegistry::IsLive(msg.hwnd) ? msg.hwnd->widget.data() : nullptr;
    // The top-level window is itself asked, and then the walk ends, even when that window has a
    // parent.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        HWND hwnd = WindowRegistry::FromWidget(widget);
        if (hwnd && hwnd->wnd && hwnd->wnd->PreTranslateMessage(&msg))
            return true;
    }
    return false;
}

bool InputRouter::RouteKey(QWidget* target, QKeyEvent* event) {
    if (QApplication::activePopupWidget() || !FirstDelivery(event, event->timestamp(), event->key()))
        return false;
    HWND hwnd = WindowRegistry::FromWidgetInWindow(target);
    UINT vk = Keyboard::VirtualKey(*event);
    if (!hwnd || vk == 0)
        return false;
    Keyboard::ModifierScope modifiers(event->modifiers());
    bool up = event->type() == QEvent::KeyRelease;
    bool alt = event->modifiers() & Qt::AltModifier;
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = up ? (alt ? WM_SYSKEYUP : WM_KEYUP) : (alt ? WM_SYSKEYDOWN : WM_KEYDOWN);
    msg.wParam = vk;
    msg.lParam = KeyParam(*event, up);
    if (WalkPreTranslate(msg))
        return true;
    // The walk may have destroyed the window or pointed the message at another one. Returning true
    // keeps Qt from delivering the key to a widget that may be gone.
    if (!WindowRegistry::IsLive(hwnd) || !WindowRegistry::IsLive(msg.hwnd))
        return true;
    hwnd = msg.hwnd;
    // Handlers in the walk get the message by pointer and may put another virtual key in it.
    bool changed = msg.wParam != vk;
    bool native = SendInput(hwnd, msg.message, msg.wParam, msg.lParam);
    if (up || !WindowRegistry::IsLive(hwnd))
        return !native || !WindowRegistry::IsLive(hwnd);
    // Help is sent only for a plain F1 that no handler took; the widget does not get that key.
    if (native && msg.wParam == VK_F1 &&
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        SendHelp(hwnd, QCursor::pos());
        return true;
    }
    // The event's text belongs to the key as pressed, so a changed key types no character.
    UINT ch = changed ? 0 : Keyboard::CharCode(*event);
    if (ch != 0) {
        // The character follows its key even when a handler took the key down.
        native = SendInput(hwnd, alt ? WM_SYSCHAR : WM_CHAR, ch, msg.lParam);
    }
    // For a key that types, native now tells the fate of the character, not of the key: a handler
    // that takes only WM_KEYDOWN does not keep the text from the widget.
    if (!native || !WindowRegistry::IsLive(hwnd))
        return true;
    if (changed) {
        // A handler turned the key into another: the widget gets that key.
        QKeyEvent replacement(QEvent::KeyPress, Keyboard::QtKey(static_cast<UINT>(msg.wParam)),
                              event->modifiers());
        m_synthesizing = true;
        QApplication::sendEvent(hwnd->widget, &replacement);
        m_synthesizing = false;
        return true;
    }
    return false;
}

bool InputRouter::RouteMouse(QWidget* target, QMouseEvent* event) {
    UINT message = MouseMessage(*event);
    if (message == 0 || QApplication::activePopupWidget() ||
        !FirstDelivery(event, event->timestamp(), static_cast<int>(event->button())))
        return false;
    HWND hwnd = WindowRegistry::FromWidgetInWindow(target);
    if (!hwnd)
        return false;
    Keyboard::ModifierScope modifiers(event->modifiers());
    // mapTo and mapFrom need an ancestor, so the point goes up to the top-level window and down
    // again to the registered widget.
    QPoint p = target->mapTo(hwnd->widget->window(), event->position().toPoint());
    p = hwnd->widget->mapFrom(hwnd->widget->window(), p) - QPoint(0, hwnd->clientTop);
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    // On a release Qt's buttons() no longer holds the button let go, so it is added.
    msg.wParam = MouseKeys(event->buttons() | event->button(), event->modifiers());
    msg.lParam = MAKELPARAM(static_cast<unsigned>(p.x()), static_cast<unsigned>(p.y()));
    if (WalkPreTranslate(msg))
        return true;
    if (!WindowRegistry::IsLive(msg.hwnd))
        return true;
    return !SendInput(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

bool InputRouter::RouteContextMenu(QWidget* target, QContextMenuEvent* event) {
    HWND hwnd = WindowRegistry::FromWidgetInWindow(target);
    if (!hwnd || !FirstDelivery(event, 0, event->reason()))
        return false;
    // A request from the keyboard has no pointer position and is marked by (-1, -1); otherwise the
    // point is in screen coordinates, unlike the mouse messages.
    LPARAM point = event->reason() == QContextMenuEvent::Keyboard
                       ? MAKELPARAM(0xFFFF, 0xFFFF)
                       : MAKELPARAM(static_cast<unsigned>(event->globalPos().x()),
                                    static_cast<unsigned>(event->globalPos().y()));
    MessageDispatch::Send(hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd), point);
    return true;
}

// Text an input method composes arrives as characters, as typed keys would.
bool InputRouter::RouteInputMethod(QWidget* target, QInputMethodEvent* event) {
    HWND hwnd = WindowRegistry::FromWidgetInWindow(target);
    // Text still being composed has no commit string and stays with the widget.
    if (!hwnd || event->commitString().isEmpty())
        return false;
    for (QChar c : event->commitString()) {
        // A made-up key press with key 0 leads CharCode past its special keys to the text.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        if (UINT ch = Keyboard::CharCode(key))
            MessageDispatch::Send(hwnd, WM_CHAR, ch, 1);
    }
    return true;
}

// The focus moves from the window that was last told it has it, so a
// window never hears of the focus twice in a row. A popup (a drop-down
// list, a menu) that holds the activation for a moment is no focus change,
// nor is the menu bar taking the keyboard while its menus are worked (Alt):
// the control keeps the focus, as CWnd::GetFocus says, and has the keys
// again as the bar lets go. A command chosen there ends the open edits
// itself before it goes on.
void InputRouter::OnFocusChanged(QWidget*, QWidget* now) {
    static HWND last = nullptr;
    // The serial is checked with the handle so that a later window at the same address is not
    // taken for the old one.
    static std::uint64_t lastSerial = 0;
    QWidget* active = QApplication::activeWindow();
    if ((!now && active && active->windowType() == Qt::Popup) || MenuView::IsMenuBar(now))
        return;
    HWND from = WindowRegistry::IsLive(last, lastSerial) ? last : nullptr;
    HWND to = WindowRegistry::FromWidgetOrAncestor(now);
    if (from == to)
        return;
    // Stored before the sends: a WM_KILLFOCUS handler may move the focus, and the nested call must
    // start from the new window.
    last = to;
    lastSerial = WindowRegistry::SerialOf(to);
    if (from)
        MessageDispatch::Send(from, WM_KILLFOCUS, reinterpret_cast<WPARAM>(to), 0);
    // The first send may have destroyed the new window or moved the focus on; then it is no longer
    // live under lastSerial and is not told.
    if (to && WindowRegistry::IsLive(to, lastSerial))
        MessageDispatch::Send(to, WM_SETFOCUS, reinterpret_cast<WPARAM>(from), 0);
}
