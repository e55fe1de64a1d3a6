#include "platform/win/messages/ClickAcrossBox.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {

void PostMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
    QCoreApplication::postEvent(widget, new QMouseEvent(type, widget->mapFromGlobal(at), at, button, buttons,
                                                        QGuiApplication::keyboardModifiers()));
}

} // namespace

void RunKeepingTheClickWhole(const std::function<void()>& work) {
    const Qt::MouseButtons held = QGuiApplication::mouseButtons();
    if (held == Qt::NoButton) {
        work();
        return;
    }
    // The press is on its way to the control under the pointer, or in its
    // hands: the focus moves, and the field left hears of it, before the
    // control gets the press.
    const QPoint at = QCursor::pos();
    const QPointer<QWidget> pressed = QApplication::widgetAt(at);
    work();
    // A control made anew while the box showed (its pane showing the data
    // again) has gone from under the pointer with the press: the click goes
    // whole to the one there now.
    const bool gone = pressed && !pressed->isVisible();
    QWidget* target = gone ? QApplication::widgetAt(at) : pressed.data();
    // The toolkit notes a release also where a box keeps it from the window.
    Qt::MouseButtons still = held;
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        if (!(held & button) || (QGuiApplication::mouseButtons() & button) || target == nullptr)
            continue;
        if (gone)
            PostMouse(target, QEvent::MouseButtonPress, at, button, still);
        still &= ~button;
        PostMouse(target, QEvent::MouseButtonRelease, at, button, still);
    }
}
