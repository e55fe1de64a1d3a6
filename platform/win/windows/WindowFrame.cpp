#include "platform/win/windows/WindowFrame.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyle>
#include <QWidget>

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

} // namespace

QMargins WindowFrameMargins(const QWidget* window) {
    if (window == nullptr || !window->isWindow() || !IsDecorated(window) || !HasWindowManager())
        return {};
    const QMargins known = KnownFrame(window);
    if (!known.isNull()) {
        SeenFrame() = known;
        return known;
    }
    return SeenFrame();
}
