/*
 * Asks a window which mouse cursor to show and applies the answer to its widget. Ask opens the
 * question by setting g_asked and sends WM_SETCURSOR; SetCursor calls made meanwhile leave their
 * choice in g_chosen, and Show applies it. Outside a question SetCursor changes nothing.
 */
#include "platform/win/graphics/Cursors.h"

#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WindowHandle.h"

#include <QCursor>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace {

constexpr HCURSOR__ kArrow{Qt::ArrowCursor};
constexpr HCURSOR__ kIBeam{Qt::IBeamCursor};
constexpr HCURSOR__ kWait{Qt::WaitCursor};

const char* const kOwnCursor = "hs.ownCursor";

// The window being asked, and the cursor chosen for it so far.
QPointer<QWidget> g_asked;
HCURSOR g_chosen = nullptr;

// The cursor the widget showed before any answer changed it (none when it
// showed its parent's).
QVariant OwnCursor(QWidget* widget) {
    QVariant own = widget->property(kOwnCursor);
    if (!own.isValid()) {
        // A widget without a cursor of its own is recorded as false. Left unset, the property
        // would be filled on a later call, with the cursor an answer had put there.
        own = widget->testAttribute(Qt::WA_SetCursor) ? QVariant::fromValue(widget->cursor())
                                                      : QVariant::fromValue(false);
        widget->setProperty(kOwnCursor, own);
    }
    return own;
}

void Show(QWidget* widget, HCURSOR chosen) {
    // Has to come before setCursor, or the answer would be kept as the widget's own cursor.
    const QVariant own = OwnCursor(widget);
    if (chosen)
        widget->setCursor(chosen->shape);
    else if (own.userType() == QMetaType::QCursor)
        widget->setCursor(own.value<QCursor>());
    else
        widget->unsetCursor();
}

} // namespace

HCURSOR LoadCursor(const void*, int id) {
    switch (id) {
    case IDC_ARROW:
        return &kArrow;
    case IDC_IBEAM:
        return &kIBeam;
    case IDC_WAIT:
        return &kWait;
    default:
        return nullptr;
    }
}

HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR before = g_chosen;
    // The last call in a question wins, and a null cursor takes back an earlier choice.
    if (g_asked)
        g_chosen = cursor;
    return before;
}

void CursorQuestion::Ask(HWND hwnd) {
    const QPointer<QWidget> widget = hwnd ? hwnd->widget.data() : nullptr;
    if (!widget)
        return;
    g_asked = widget;
    g_chosen = nullptr;
    // The answer arrives through g_chosen; the message's result is not used.
    MessageDispatch::Send(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd),
                          MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    const HCURSOR chosen = g_chosen;
    g_asked = nullptr;
    g_chosen = nullptr;
    if (widget) // the question may have closed the window
        Show(widget, chosen);
}
