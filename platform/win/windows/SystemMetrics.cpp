/*
 * Answers metric queries from an overriding desktop size kept in two file-wide variables, from the
 * primary screen's geometry, or from the application style's scroll bar extent, which the override
 * leaves alone.
 */
#include "platform/win/windows/SystemMetrics.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace {

int g_desktopWidth = 0;
int g_desktopHeight = 0;

} // namespace

void SetDesktopSizeOverride(int width, int height) {
    g_desktopWidth = width;
    g_desktopHeight = height;
}

bool HasDesktopSizeOverride() {
    return g_desktopWidth > 0 && g_desktopHeight > 0;
}

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
    case SM_CYSCREEN: {
        // Both sides must be positive for the override to count: 800 x 0 still gives the primary
        // screen's size.
        if (g_desktopWidth > 0 && g_desktopHeight > 0)
            return index == SM_CXSCREEN ? g_desktopWidth : g_desktopHeight;
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen == nullptr)
            return 0;
        return index == SM_CXSCREEN ? screen->geometry().width() : screen->geometry().height();
    }
    case SM_CXVSCROLL:
    case SM_CYVSCROLL:
    case SM_CYHSCROLL:
        // The toolkit's scroll bars are as wide as their arrows are high.
        return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    default:
        return 0;
    }
}
