#include "platform/win/classes/FramingBox.h"

#include "platform/win/windows/WindowRegistry.h"

#include <QEvent>

FramingBox::FramingBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// A control belongs to the box when its centre lies inside the frame: the
// template places it there, whether the box comes before or after it.
QWidget* FramingBox::FirstFramedControl() const {
    QWidget* dialog = parentWidget();
    if (!dialog)
        return nullptr;
    for (QObject* child : dialog->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && control != this && WindowRegistry::FromWidget(control) &&
            control->focusPolicy() != Qt::NoFocus && control->isVisibleTo(dialog) && control->isEnabled() &&
            geometry().contains(control->geometry().center()))
            return control;
    }
    return nullptr;
}

// The only shortcut a box holds is its caption's mnemonic. The toolkit's own
// answer looks for the focus among the box's children, which it has none of.
bool FramingBox::event(QEvent* event) {
    if (event->type() != QEvent::Shortcut)
        return QGroupBox::event(event);
    if (QWidget* control = FirstFramedControl()) {
        control->setFocus(Qt::ShortcutFocusReason);
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
    }
    return true;
}
