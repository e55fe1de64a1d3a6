#include "platform/win/windows/WindowFrame.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace {

// The frame of the last decorated window whose frame was known; before
// any, the toolkit's own idea of a title bar and a frame, so that the first
// window placed on the work area keeps its title bar on it.
QMargins& SeenFrame() {
    static QMargins frame = [] {
        const QStyle* style = QApplication::style();
        const int border = style ? style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth) : 4;
        const int title = style ? style->pixelMetric(QStyle::PM_TitleBarHeight) : 24;
        return QMargins(border, title + border, border, border);
    }();
    return frame;
}

bool IsDecorated(const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog)
        return false;
    return !(window->windowFlags() & Qt::FramelessWindowHint);
}

QMargins KnownFrame(const QWidget* window) {
    // The window's own word, which follows the window manager's: the
    // widget's frame geometry is brought up to date only when it moves or
    // is resized, not when the window manager changes the frame alone.
    if (const QWindow* handle = window->windowHandle(); handle != nullptr && window->isVisible())
        return handle->frameMargins();
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
    // Before the toolkit has heard of a frame it may count an empty one as
    // a pixel narrower than the window: no side of a frame is below 0.
    if (known.left() < 0 || known.top() < 0 || known.right() < 0 || known.bottom() < 0)
        return {};
    return known;
}

// A platform without a window manager (offscreen, minimal) has no frames to
// count: what it reports of one is its own, and only once a window shows,
// so that places would depend on which window showed first.
bool HasWindowManager() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

bool IsFramed(const QWidget* window) {
    return window != nullptr && window->isWindow() && IsDecorated(window) && HasWindowManager();
}

bool IsInNormalState(const QWidget* window) {
    return !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

} // namespace

QMargins WindowFrameMargins(const QWidget* window) {
    if (!IsFramed(window))
        return {};
    const QMargins known = KnownFrame(window);
    if (known.isNull())
        return SeenFrame();
    // Only a normal window's frame is the one the next window gets.
    if (IsInNormalState(window))
        SeenFrame() = known;
    return known;
}

QMargins NormalFrameMargins(const QWidget* window) {
    if (!IsFramed(window))
        return {};
    return IsInNormalState(window) ? WindowFrameMargins(window) : SeenFrame();
}
