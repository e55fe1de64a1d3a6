/*
 * Collects the controls a walk can work in a window, and checks each again just before use, as an
 * earlier step may have hidden, disabled or destroyed it.
 */
#include "looking/ReachableControls.h"

#include "platform/win/testing/UserInput.h"
#include "platform/win/windows/CWnd.h"

#include <QApplication>

#include <strings.h>

std::vector<QPointer<QWidget>> ReachableControls(QWidget* window) {
    std::vector<QPointer<QWidget>> controls;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        CWnd* control = CWnd::FromWidget(widget);
        // Comparing window() drops descendants that are top-level windows of their own, such as a
        // dialog owned by this one.
        if (control != nullptr && control->GetParent() != nullptr && widget->window() == window->window() &&
            widget->isVisible() && widget->isEnabled() && !UserInput::ShownPart(widget).isEmpty())
            controls.emplace_back(widget);
    }
    return controls;
}

CWnd* StillReachable(const QPointer<QWidget>& widget) {
    if (widget.isNull() || !widget->isVisible() || !widget->isEnabled())
        return nullptr;
    return CWnd::FromWidget(widget.data());
}

bool IsClass(const CWnd& control, const char* name) {
    return ::strcasecmp(control.GetClassName().c_str(), name) == 0;
}

void CloseDroppedList() {
    // Closing one popup can leave another active, hence the loop; the limit of four keeps a popup
    // that stays open from hanging the test.
    for (int tries = 0; tries < 4 && QApplication::activePopupWidget() != nullptr; ++tries) {
        QApplication::activePopupWidget()->close();
        UserInput::ProcessEvents();
    }
}
