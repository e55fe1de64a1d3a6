/*
 * Reads and sets where windows stand and in what show state, translating between Qt geometry and
 * Windows rectangles. Each function first turns its handle into a live widget through WidgetOf and
 * gives up, or falls back to a default, when there is none. Qt's geometry of a top-level window
 * leaves out the frame, so the placement pair adds it through WindowFrame while the client pair
 * works on the bare client area. Sizes go through the wrapper's SetWindowPos, so a window has to
 * be in its normal state before they are set.
 */
#include "platform/win/windows/WindowPlacement.h"

#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/SystemMetrics.h"
#include "platform/win/windows/WindowFactory.h"
#include "platform/win/windows/WindowFrame.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The live check comes first because the record behind a handle is deleted with its widget: a
// stale handle must not be dereferenced. The result can also be null for a live handle.
QWidget* WidgetOf(HWND hwnd) {
    return WindowRegistry::IsLive(hwnd) ? hwnd->widget.data() : nullptr;
}

// Qt keeps a normal geometry for top-level windows only; for a child it is empty, hence not valid,
// and the current geometry is used.
QRect NormalClientRect(const QWidget* widget) {
    QRect normal = widget->normalGeometry();
    return normal.isValid() ? normal : widget->geometry();
}

// A client area at 100,80 of 400 by 300 with a frame of 4, 28, 4, 4 gives 96,52 and 408 by 332.
QRect NormalRect(const QWidget* widget) {
    if (!widget->isWindow())
        return widget->geometry();
    return NormalClientRect(widget).marginsAdded(NormalFrameMargins(widget));
}

// QRect::right() is left + width - 1, while a RECT ends one past the last pixel: left 10 with
// width 100 must give 110, not 109.
RECT ToRect(const QRect& r) {
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
    QWidget* widget = WidgetOf(hwnd);
    if (!widget || !placement)
        return FALSE;
    *placement = WINDOWPLACEMENT();
    Qt::WindowStates state = widget->windowState();
    // Qt can hold the minimised and maximised flags together, so minimised is tested first and the
    // other survives as the restore flag.
    if (state & Qt::WindowMinimized) {
        placement->showCmd = SW_SHOWMINIMIZED;
        if (state & Qt::WindowMaximized)
            placement->flags |= WPF_RESTORETOMAXIMIZED;
    } else if (state & Qt::WindowMaximized) {
        placement->showCmd = SW_SHOWMAXIMIZED;
    } else {
        placement->showCmd = SW_SHOWNORMAL;
    }
    // A child's y counts from the top of the parent widget, menu bar included. Taking ClientTop
    // off reverses PlaceChild: y 34 under a bar of 24 is reported as 10.
    QRect normal = NormalRect(widget);
    if (!widget->isWindow())
        normal.translate(0, -WindowFactory::ClientTop(widget->parentWidget())); // below the parent's menu bar
    placement->rcNormalPosition =
        RECT{normal.left(), normal.top(), normal.left() + normal.width(), normal.top() + normal.height()};
    placement->ptMinPosition = POINT{-1, -1};
    placement->ptMaxPosition = POINT{-1, -1};
    return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement) {
    QWidget* widget = WidgetOf(hwnd);
    if (!widget || !placement || !hwnd->wnd)
        return FALSE;
    CWnd* wnd = hwnd->wnd;
    const RECT& r = placement->rcNormalPosition;
    // The state is cleared before the rectangle is set, so that the rectangle lands on a normal
    // window; ShowWindow below then applies the requested state over it.
    if (widget->isWindow() && (widget->isMaximized() || widget->isMinimized()))
        widget->setWindowState(Qt::WindowNoState);
    wnd->SetWindowPos(nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER);
    if (placement->showCmd == SW_HIDE) {
        if (!widget->isHidden())
            wnd->ShowWindow(SW_HIDE);
        return TRUE;
    }
    wnd->ShowWindow(static_cast<int>(placement->showCmd));
    return TRUE;
}

BOOL IsIconic(HWND hwnd) {
    QWidget* widget = WidgetOf(hwnd);
    return widget && widget->isMinimized() ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd) {
    QWidget* widget = WidgetOf(hwnd);
    return widget && widget->isMaximized() ? TRUE : FALSE;
}

BOOL SetForegroundWindow(HWND hwnd) {
    QWidget* widget = WidgetOf(hwnd);
    if (!widget)
        return FALSE;
    QWidget* window = widget->window();
    window->raise();
    window->activateWindow();
    return TRUE;
}

// The search climbs from the active modal widget's parent, so a dialog opened from another dialog
// is still found for the main window at the root. A modal widget never counts as a pop-up over
// itself, and one that is not registered leaves the answer at hwnd.
HWND GetLastActivePopup(HWND hwnd) {
    QWidget* widget = WidgetOf(hwnd);
    if (!widget)
        return nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* owner = modal ? modal->parentWidget() : nullptr; owner; owner = owner->parentWidget())
        if (owner == widget->window())
            if (HWND popup = WindowRegistry::FromWidget(modal))
                return popup;
    return hwnd;
}

BOOL GetWindowClientPlacement(HWND hwnd, RECT* client) {
    QWidget* widget = WidgetOf(hwnd);
    if (!widget || !widget->isWindow() || !client)
        return FALSE;
    *client = ToRect(NormalClientRect(widget));
    return TRUE;
}

BOOL SetWindowClientPlacement(HWND hwnd, const RECT& client) {
    QWidget* widget = WidgetOf(hwnd);
    if (!widget || !widget->isWindow() || !hwnd->wnd || widget->isMaximized() || widget->isMinimized())
        return FALSE;
    CWnd* wnd = hwnd->wnd;
    // The size through SetWindowPos, which keeps a fixed frame fixed and
    // tells the window; it counts the same frame both ways.
    const QMargins frame = WindowFrameMargins(widget);
    // SetWindowPos takes the outer size: a client of 400 by 300 in a frame of 4, 28, 4, 4 is asked
    // for as 408 by 332.
    wnd->SetWindowPos(nullptr, 0, 0, client.right - client.left + frame.left() + frame.right(),
                      client.bottom - client.top + frame.top() + frame.bottom(), SWP_NOMOVE | SWP_NOZORDER);
    // Handlers of the messages sent during the resize may destroy the window, so the handle is
    // looked up again before the widget is used.
    if (!WidgetOf(hwnd))
        return FALSE;
    // The place of the client itself, wherever the frame comes to lie.
    const QPoint before = widget->geometry().topLeft();
    // The widget's own size is kept here, since SetWindowPos may have settled on another than the
    // one asked for.
    widget->setGeometry(QRect(QPoint(client.left, client.top), widget->size()));
    const QPoint after = widget->geometry().topLeft();
    // The event filter in WindowFactory reports only spontaneous moves, so a move made by code
    // must send WM_MOVE itself. The y is that of the client area below the menu bar, as in
    // SendMove.
    if (after != before)
        wnd->SendMessage(
            WM_MOVE, 0,
            MAKELPARAM(static_cast<unsigned>(after.x()), static_cast<unsigned>(after.y() + hwnd->clientTop)));
    return TRUE;
}

RECT GetWindowFrameWidths(HWND hwnd) {
    QWidget* widget = WidgetOf(hwnd);
    const QMargins frame = widget ? NormalFrameMargins(widget) : QMargins();
    return RECT{frame.left(), frame.top(), frame.right(), frame.bottom()};
}

RECT GetWorkArea(HWND hwnd) {
    // A desktop a test gives stands for the whole screen.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    if (HasDesktopSizeOverride())
        return RECT{0, 0, width, height};
    QWidget* widget = WidgetOf(hwnd);
    QScreen* screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return RECT{0, 0, 0, 0};
    return ToRect(screen->availableGeometry());
}
