/*
 * Asks a control's parent for colours and carries the answer into the widget's Qt palette. Apply
 * picks the message with MessageFor, lends the parent a CDC filled from the control's own palette,
 * and writes the answer into the roles that RolesFor names. The own palette is kept as a property
 * on the widget, so each question starts from it and not from the previous answer.
 */
#include "platform/win/graphics/ControlColors.h"

#include "platform/win/graphics/CDC.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowClass.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QPalette>
#include <QWidget>

namespace {

const char* const kOwnPalette = "hs.ownPalette";

COLORREF FromQt(const QColor& c) {
    return RGB(static_cast<unsigned>(c.red()), static_cast<unsigned>(c.green()),
               static_cast<unsigned>(c.blue()));
}
QColor ToQt(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

struct Roles {
    QPalette::ColorRole text;
    QPalette::ColorRole background;
};

bool IsEdit(HWND control) {
    return control->windowClass && control->windowClass->Name() == "Edit";
}

// An edit draws its field in the text roles whichever message it sends (a
// read-only one sends WM_CTLCOLORSTATIC).
Roles RolesFor(HWND control, UINT message) {
    if (IsEdit(control))
        return {QPalette::Text, QPalette::Base};
    switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        return {QPalette::Text, QPalette::Base};
    case WM_CTLCOLORBTN:
        return {QPalette::ButtonText, QPalette::Button};
    default:
        return {QPalette::WindowText, QPalette::Window};
    }
}

} // namespace

UINT ControlColors::MessageFor(HWND control) {
    const std::string name = control->windowClass ? control->windowClass->Name() : std::string();
    DWORD style = control->style;
    if (name == "Static")
        return WM_CTLCOLORSTATIC;
    // An edit must have its widget here, because its enabled state is read; Apply checks for one
    // before it calls.
    if (name == "Edit")
        return (style & ES_READONLY) || !control->widget->isEnabled() ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    if (name == "Button") {
        // The type is a number in the low style bits, not a set of flags, so it is masked out and
        // compared whole. Types other than the three push kinds, such as check boxes, ask as
        // statics.
        DWORD type = style & BS_TYPEMASK;
        bool push = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW;
        return push ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
    }
    if (name == "ListBox")
        return WM_CTLCOLORLISTBOX;
    if (name == "ScrollBar")
        return WM_CTLCOLORSCROLLBAR;
    return 0;
}

void ControlColors::Apply(HWND control) {
    QWidget* widget = control->widget;
    UINT message = widget ? MessageFor(control) : 0;
    // The search starts at the widget's parent, so that a control is not asked about itself.
    HWND parent = widget ? WindowRegistry::FromWidgetOrAncestor(widget->parentWidget()) : nullptr;
    if (!message || !parent)
        return;
    // Starting from the own colours is what brings them back when the parent stops answering with
    // a brush.
    QPalette palette = OwnPalette(widget);
    Roles roles = RolesFor(control, message);
    // The CDC lives on this stack frame, so a handler may use the pointer only while the message
    // is being handled.
    CDC dc(FromQt(palette.color(roles.text)), FromQt(palette.color(roles.background)));
    auto brush = reinterpret_cast<HBRUSH>(MessageDispatch::Send(
        parent, message, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(control)));
    bool fill = false;
    // Without a brush, whatever the handler set in the CDC is dropped.
    if (brush) {
        // The Disabled group is left out, so a disabled control keeps its own text colour for that
        // state.
        palette.setColor(QPalette::Active, roles.text, ToQt(dc.GetTextColor()));
        palette.setColor(QPalette::Inactive, roles.text, ToQt(dc.GetTextColor()));
        // A hollow brush changes the text colour alone; fill stays false and the parent shows
        // through.
        if (!brush->hollow) {
            palette.setColor(roles.background, ToQt(brush->color));
            fill = true;
        }
    }
    // This runs before each paint, and a new palette or fill setting asks for another paint, so
    // both are set only when they differ.
    if (palette != widget->palette())
        widget->setPalette(palette);
    if (fill != widget->autoFillBackground())
        widget->setAutoFillBackground(fill);
}

// Kept from before any answer changed the control's colours.
QPalette ControlColors::OwnPalette(QWidget* widget) {
    QVariant own = widget->property(kOwnPalette);
    if (!own.isValid()) {
        own = QVariant::fromValue(widget->palette());
        widget->setProperty(kOwnPalette, own);
    }
    return own.value<QPalette>();
}

// Replaces the kept palette as well: with setPalette alone, the next Apply would build on the old
// one and undo the change.
void ControlColors::SetOwnPalette(QWidget* widget, const QPalette& palette) {
    widget->setProperty(kOwnPalette, QVariant::fromValue(palette));
    widget->setPalette(palette);
}
