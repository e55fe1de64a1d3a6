#include "platform/win/messages/ClickAcrossBox.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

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
    // The toolkit notes a release also where a box keeps it from the window.
    Qt::MouseButtons still = held;
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        if (!(held & button) || (QGuiApplication::mouseButtons() & button) || !pressed)
            continue;
        still &= ~button;
        QCoreApplication::postEvent(pressed,
                                    new QMouseEvent(QEvent::MouseButtonRelease, pressed->mapFromGlobal(at),
                                                    at, button, still, QGuiApplication::keyboardModifiers()));
    }
}
