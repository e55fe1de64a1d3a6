/*
 * Asks a top-level window for its track sizes, converts them from frame to client sizes and sets
 * them as the widget's limits, sending WM_SIZE if that changed its size.
 */
#include "platform/win/windows/WindowTracking.h"

#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/WindowFrame.h"

#include <QWidget>

#include <algorithm>

void ApplyWindowTrackingLimits(CWnd* window) {
    QWidget* widget = window->GetWidget();
    if (!widget || !widget->isWindow())
        return;
    MINMAXINFO info;
    // Preset to Qt's "no limit", so a window that leaves the maximum alone stays unbounded.
    info.ptMaxTrackSize = POINT{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    window->SendMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // The handler may have ended the window.
    if (!window->GetWidget())
        return;
    // The sizes count the window's frame; Qt's limits are the client's.
    // They hold for the normal window, with the frame it has then.
    const QMargins margins = NormalFrameMargins(widget);
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    // With a frame 16 wide and 39 high, a minimum of 400x300 becomes 384x261; one smaller than the
    // frame becomes 0.
    QSize minimum(std::max(0, static_cast<int>(info.ptMinTrackSize.x) - frame.width()),
                  std::max(0, static_cast<int>(info.ptMinTrackSize.y) - frame.height()));
    QSize maximum(std::min<int>(QWIDGETSIZE_MAX, info.ptMaxTrackSize.x),
                  std::min<int>(QWIDGETSIZE_MAX, info.ptMaxTrackSize.y));
    // An unlimited side keeps QWIDGETSIZE_MAX exactly, as taking the frame off would turn it into
    // a real limit.
    if (maximum.width() < QWIDGETSIZE_MAX)
        maximum.rwidth() = std::max(0, maximum.width() - frame.width());
    if (maximum.height() < QWIDGETSIZE_MAX)
        maximum.rheight() = std::max(0, maximum.height() - frame.height());
    // Taken first, because setting a limit resizes a widget that lies outside it.
    QSize before = widget->size();
    if (widget->minimumSize() != minimum)
        widget->setMinimumSize(minimum);
    if (widget->maximumSize() != maximum)
        widget->setMaximumSize(maximum);
    // A window the new limits resized lays itself out again.
    if (widget->size() != before) {
        CRect client;
        window->GetClientRect(&client);
        window->SendMessage(
            WM_SIZE, SIZE_RESTORED,
            MAKELPARAM(static_cast<unsigned>(client.Width()), static_cast<unsigned>(client.Height())));
    }
}
