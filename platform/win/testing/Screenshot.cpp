/*
 * Renders the window's widget to an image and writes it as PNG, giving false when no widget
 * exists.
 */
#include "platform/win/testing/Screenshot.h"

#include "platform/win/windows/CWnd.h"

#include <QPixmap>
#include <QWidget>

bool Screenshot::Save(CWnd* window, const std::string& path) {
    QWidget* widget = window ? window->GetWidget() : nullptr;
    if (!widget)
        return false;
    return widget->grab().save(QString::fromStdString(path), "PNG");
}
