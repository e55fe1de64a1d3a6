#include "platform/win/windows/WindowPlacement.h"

#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/WindowFactory.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QApplication>
#include <QWidget>

namespace {

QWidget* WidgetOf(HWND hwnd) {
    return WindowRegistry::IsLive(hwnd) ? hwnd->widget.data() : nullptr;
}

// The frame a window system draws around a top-level window.
QMargins FrameMargins(const QWidget* widget) {
    QRect frame = widget->frameGeometry();
    QRect client = widget->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

QRect NormalRect(const QWidget* widget) {
    if (!widget->isWindow())
        return widget->geometry();
    QRect normal = widget->normalGeometry();
    if (!normal.isValid())
        normal = widget->geometry();
    return normal.marginsAdded(FrameMargins(widget));
}

} // namespace

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
    QWidget* widget = WidgetOf(hwnd);
    if (!widget || !placement)
        return FALSE;
    *placement = WINDOWPLACEMENT();
    Qt::WindowStates state = widget->windowState();
    if (state & Qt::WindowMinimized) {
        placement->showCmd = SW_SHOWMINIMIZED;
        if (state & Qt::WindowMaximized)
            placement->flags |= WPF_RESTORETOMAXIMIZED;
    } else if (state & Qt::WindowMaximized) {
        placement->showCmd = SW_SHOWMAXIMIZED;
    } else {
        placement->showCmd = SW_SHOWNORMAL;
    }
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
