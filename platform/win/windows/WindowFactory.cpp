#include "platform/win/windows/WindowFactory.h"

#include "platform/win/graphics/ControlColors.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/WindowClass.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QEvent>
#include <QTimer>

#include <vector>

namespace {

// Turns what the user does to a window's frame into its messages: a size or
// place change becomes WM_SIZE or WM_MOVE, the close button WM_CLOSE. Size
// and place changes made by code send their messages where they are made.
class WindowEvents : public QObject {
public:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = static_cast<QWidget*>(object);
        HWND hwnd = WindowRegistry::FromWidget(widget);
        if (!hwnd)
            return false;
        switch (event->type()) {
        case QEvent::Resize:
            if (event->spontaneous())
                SendSize(hwnd);
            return false;
        case QEvent::Move:
            if (event->spontaneous())
                SendMove(hwnd);
            return false;
        case QEvent::Paint:
            if (!widget->isWindow())
                ControlColors::Apply(hwnd);
            return false;
        case QEvent::Close:
            if (!widget->isWindow())
                return false;
            event->ignore();
            MessageDispatch::Send(hwnd, WM_CLOSE, 0, 0);
            return true;
        default:
            return false;
        }
    }

    static void SendSize(HWND hwnd) {
        QWidget* w = hwnd->widget;
        UINT kind = w->isMaximized() ? SIZE_MAXIMIZED : w->isMinimized() ? SIZE_MINIMIZED : SIZE_RESTORED;
        MessageDispatch::Send(
            hwnd, WM_SIZE, kind,
            MAKELPARAM(static_cast<unsigned>(w->width() - hwnd->clientRight),
                       static_cast<unsigned>(w->height() - hwnd->clientTop - hwnd->clientBottom)));
    }

    static void SendMove(HWND hwnd) {
        QWidget* w = hwnd->widget;
        QPoint origin = w->isWindow() ? w->geometry().topLeft() : w->pos();
        if (!w->isWindow())
            origin.ry() -= WindowFactory::ClientTop(w->parentWidget());
        origin.ry() += hwnd->clientTop;
        MessageDispatch::Send(
            hwnd, WM_MOVE, 0,
            MAKELPARAM(static_cast<unsigned>(origin.x()), static_cast<unsigned>(origin.y())));
    }
};

WindowEvents* Events() {
    static auto* events = new WindowEvents;
    return events;
}

// The window and its registered descendants, parents before children.
void CollectTree(HWND hwnd, std::vector<HWND>& out) {
    out.push_back(hwnd);
    if (!hwnd->widget)
        return;
    for (QObject* child : hwnd->widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w)
            continue;
        if (HWND h = WindowRegistry::FromWidget(w))
            CollectTree(h, out);
    }
}

void Detach(HWND hwnd) {
    for (auto& [id, timer] : hwnd->timers)
        delete timer;
    hwnd->timers.clear();
    // Dead first, then the waiting calls released: a worker that lists its
    // call after the release then finds the window dead and never waits for
    // a user-interface thread that may itself be waiting for that worker.
    CWnd* wnd = hwnd->wnd;
    WindowRegistry::MarkDead(hwnd);
    MessageDispatch::CancelCallsTo(hwnd);
    hwnd->wnd = hwnd->defaultWnd.get();
    if (wnd && wnd->m_hWnd == hwnd)
        wnd->m_hWnd = nullptr;
    if (wnd && wnd != hwnd->defaultWnd.get())
        wnd->PostNcDestroy();
}

} // namespace

HWND WindowFactory::Adopt(QWidget* widget, WindowClass* windowClass, int id, DWORD style, DWORD exStyle,
                          CWnd* wrapper) {
    HWND hwnd = WindowRegistry::Register(widget, windowClass, id, style, exStyle);
    if (wrapper) {
        hwnd->wnd = wrapper;
    } else {
        hwnd->defaultWnd = windowClass ? windowClass->CreateWrapper() : std::make_unique<CWnd>();
        hwnd->wnd = hwnd->defaultWnd.get();
    }
    hwnd->wnd->m_hWnd = hwnd;
    widget->installEventFilter(Events());
    return hwnd;
}

HWND WindowFactory::CreateControl(WindowClass* windowClass, HWND parent, const std::string& text, DWORD style,
                                  DWORD exStyle, int id, const RECT& pixels, CWnd* wrapper) {
    if (!windowClass || !WindowRegistry::IsLive(parent) || !parent->widget)
        return nullptr;
    QWidget* widget = windowClass->CreateWidget(parent->widget, text, style | WS_CHILD);
    if (!widget)
        return nullptr;
    HWND hwnd = Adopt(widget, windowClass, id, style | WS_CHILD, exStyle, wrapper);
    hwnd->font = parent->font;
    PlaceChild(hwnd, pixels);
    widget->setEnabled(!(style & WS_DISABLED));
    widget->setVisible((style & WS_VISIBLE) != 0);
    windowClass->Connect(hwnd);
    return hwnd;
}

BOOL WindowFactory::Destroy(HWND hwnd) {
    if (!WindowRegistry::IsLive(hwnd) || hwnd->destroying)
        return FALSE;
    std::vector<HWND> tree;
    CollectTree(hwnd, tree);
    // Parents hear WM_DESTROY before their children. A parent's handler may
    // destroy a child itself (a pane view its pane): the child then goes
    // whole at once, with its own WM_DESTROY, and is passed over here.
    for (HWND h : tree) {
        if (!WindowRegistry::IsLive(h) || h->destroying)
            continue;
        h->destroying = true;
        MessageDispatch::Send(h, WM_DESTROY, 0, 0);
    }
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        if (!WindowRegistry::IsLive(*it))
            continue;
        MessageDispatch::Send(*it, WM_NCDESTROY, 0, 0);
        Detach(*it);
    }
    if (QWidget* widget = hwnd->widget) {
        widget->hide();
        widget->deleteLater();
    }
    return TRUE;
}

void WindowFactory::PlaceChild(HWND child, const RECT& pixels) {
    QWidget* widget = child->widget;
    if (!widget)
        return;
    int top = ClientTop(widget->parentWidget());
    widget->setGeometry(pixels.left, pixels.top + top, pixels.right - pixels.left,
                        pixels.bottom - pixels.top);
}

int WindowFactory::ClientTop(const QWidget* widget) {
    HWND hwnd = widget ? WindowRegistry::FromWidget(widget) : nullptr;
    return hwnd ? hwnd->clientTop : 0;
}
