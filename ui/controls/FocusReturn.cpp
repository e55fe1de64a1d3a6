#include "ui/controls/FocusReturn.h"

#include "platform/win/menus/MenuView.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

bool TakesFocus(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled();
}

void Focus(QWidget* widget) {
    if (TakesFocus(widget))
        widget->setFocus(Qt::OtherFocusReason);
}

// Waits for the window's next activation, then gives the focus to the
// widget once the activation has put the window's own focus where it goes.
class FocusOnActivation : public QObject {
public:
    FocusOnActivation(QWidget* window, QWidget* widget) : QObject(window), m_widget(widget) {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate)
            return false;
        QTimer::singleShot(0, m_widget.data(), [widget = m_widget] {
            if (widget)
                Focus(widget);
        });
        deleteLater();
        return false;
    }

private:
    QPointer<QWidget> m_widget;
};

void ReturnFocusToWidget(QWidget* widget) {
    if (widget == nullptr)
        return;
    Focus(widget);
    if (!widget->isActiveWindow())
        new FocusOnActivation(widget->window(), widget);
}

} // namespace

void ReturnFocusTo(CWnd* control) {
    ReturnFocusToWidget(control != nullptr ? control->GetWidget() : nullptr);
}

CWnd* FocusComingBack(CWnd* window) {
    QWidget* top = window != nullptr ? window->GetWidget() : nullptr;
    QWidget* focus = top != nullptr ? MenuView::FocusBehindBar(top->focusWidget()) : nullptr;
    if (focus == nullptr || !TakesFocus(focus))
        return nullptr;
    HWND hwnd = WindowRegistry::FromWidgetOrAncestor(focus);
    return hwnd != nullptr ? hwnd->wnd : nullptr;
}

// The control is held by its widget: one that goes while the box is open
// (its pane made anew) is left alone.
void ReturnFocusAfter(const std::function<void()>& box) {
    const CWnd* focus = CWnd::GetFocus();
    const QPointer<QWidget> reached = focus != nullptr ? focus->GetWidget() : nullptr;
    box();
    ReturnFocusToWidget(reached.data());
}
