#include "ui/related/OwnerClickWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

OwnerClickWatch::OwnerClickWatch(QWidget* owner, std::function<void()> afterRaise)
    : m_owner(owner), m_afterRaise(std::move(afterRaise)) {
    // Clicks go to the control under the pointer, not to the owner's own
    // window, so they are watched where every event passes.
    QCoreApplication::instance()->installEventFilter(this);
}

OwnerClickWatch::~OwnerClickWatch() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool OwnerClickWatch::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonRelease && type != QEvent::WindowActivate)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && m_owner && widget->window() == m_owner.data())
        m_afterRaise();
    return false;
}
