/*
 * Turns a dialog template into a live window. Create makes the Qt widget and its font, wraps it in
 * a window handle, sizes and places it, attaches the menu, adds the controls and lastly links the
 * Tab order. The font comes before any measuring, because dialog units are taken from it.
 * Initialize is a separate, later call: it sends WM_INITDIALOG, so it needs the controls that
 * Create has made.
 */
#include "platform/win/dialogs/DialogBuilder.h"

#include "platform/sys/core/TextUtil.h"
#include "platform/win/dialogs/DialogClass.h"
#include "platform/win/dialogs/DialogUnits.h"
#include "platform/win/dialogs/DialogWidget.h"
#include "platform/win/menus/CMenu.h"
#include "platform/win/menus/MenuView.h"
#include "platform/win/messages/InputRouter.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/UiText.h"
#include "platform/win/windows/WindowClass.h"
#include "platform/win/windows/WindowFactory.h"
#include "platform/win/windows/WindowFrame.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QWidget>

namespace {

// CustomizeWindowHint switches off Qt's default title bar hints, so the popup gets just the parts
// its style bits ask for.
Qt::WindowFlags PopupFlags(DWORD style) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    // WS_CAPTION is made of two bits, one of them WS_BORDER, so the whole mask is compared; a
    // plain test would take a mere border for a caption.
    if ((style & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    else
        flags |= Qt::FramelessWindowHint;
    if (style & WS_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// Direct children only, and only those that have a window handle. The result is a copy, so a
// caller may run code that adds or removes children while it loops.
std::vector<HWND> Children(HWND hwnd) {
    std::vector<HWND> out;
    for (QObject* child : hwnd->widget->children())
        if (auto* w = qobject_cast<QWidget*>(child))
            if (HWND h = WindowRegistry::FromWidget(w))
                out.push_back(h);
    return out;
}

} // namespace

QWidget* DialogBuilder::MakeWidget(const DialogTemplate& dialog, HWND parent) {
    bool child = dialog.style & WS_CHILD;
    QWidget* parentWidget = WindowRegistry::IsLive(parent) ? parent->widget.data() : nullptr;
    // A popup is owned by the top-level window, even when the caller passes a control or child
    // dialog inside it.
    if (!child && parentWidget)
        parentWidget = parentWidget->window();
    auto* widget = new DialogWidget(parentWidget, child ? Qt::Widget : PopupFlags(dialog.style));
    DialogFontTemplate font = dialog.font.value_or(DialogFontTemplate());
    LOGFONT logFont;
    // A negative height asks for the character height, without the internal leading, which is what
    // a point size means.
    logFont.lfHeight = -CFont::PointsToPixels(font.pointSize);
    logFont.lfWeight = font.weight;
    logFont.lfItalic = font.italic ? 1 : 0;
    logFont.lfCharSet = static_cast<BYTE>(font.charset);
    // A longer face name is cut to fit, and the terminating zero is kept.
    std::snprintf(logFont.lfFaceName, sizeof logFont.lfFaceName, "%s", font.face.c_str());
    widget->font.CreateFontIndirect(&logFont);
    widget->setFont(widget->font.GetQFont());
    widget->setWindowTitle(UiText::ToQt(dialog.caption));
    return widget;
}

HWND DialogBuilder::Create(const DialogTemplate& dialog, CWnd* wrapper, HWND parent, std::string* error) {
    InputRouter::Install();
    QWidget* widget = MakeWidget(dialog, parent);
    auto* dialogWidget = static_cast<DialogWidget*>(widget);
    HWND hwnd = WindowFactory::Adopt(widget, DialogClass::Get(), 0, dialog.style, dialog.exStyle, wrapper);
    // The handle borrows the font that lives inside the widget, so the pointer is good only as
    // long as the widget is.
    hwnd->font = &dialogWidget->font;
    // With a base of 6 by 16 pixels, a template of 200 by 100 units gives a client area of 200*6/4
    // = 300 by 100*16/8 = 200 pixels.
    DialogUnits units(widget->font());
    QSize client(units.ToPixelsX(dialog.cx), units.ToPixelsY(dialog.cy));
    QPoint place(units.ToPixelsX(dialog.x), units.ToPixelsY(dialog.y));
    if (dialog.style & WS_CHILD) {
        widget->setGeometry(
            QRect(place + QPoint(0, WindowFactory::ClientTop(widget->parentWidget())), client));
    } else {
        // Only a dialog with a sizing border may be resized by the user.
        if (dialog.style & WS_THICKFRAME)
            widget->resize(client);
        else
            widget->setFixedSize(client);
        // A popup's position (its frame's) counts from its owner's client
        // area; the client goes inside the frame it will get.
        QWidget* owner = widget->parentWidget();
        const QMargins frame = WindowFrameMargins(widget);
        const QPoint corner = (owner ? owner->mapToGlobal(QPoint(0, 0)) + place : place);
        // setGeometry places the client area, not the frame. With the owner's client area at (100,
        // 100), a place of (10, 20) and frame margins of 8 left and 31 top, the frame starts at
        // (110, 120) and the client area at (118, 151).
        widget->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), widget->size()));
    }
    if (dialog.menuId) {
        CMenu menu;
        if (menu.LoadMenu(dialog.menuId))
            MenuView::SetMenuBar(hwnd, menu.m_hMenu);
    }
    if (!CreateControls(dialog, hwnd, error)) {
        if (hwnd->wnd)
            hwnd->wnd->DestroyWindow();
        return nullptr;
    }
    // Runs after the last control exists, so that a class can look at siblings that come later in
    // the template.
    for (HWND control : Children(hwnd))
        if (control->windowClass)
            control->windowClass->AfterDialogCreated(control);
    ArrangeTabOrder(hwnd);
    return hwnd;
}

bool DialogBuilder::CreateControls(const DialogTemplate& dialog, HWND hwnd, std::string* error) {
    DialogUnits units(hwnd->widget->font());
    for (const DialogItemTemplate& item : dialog.items) {
        WindowClass* windowClass = WindowClass::Find(item.className);
        if (!windowClass) {
            if (error)
                *error = FormatString("%s(%d): dialog %u: control %d: window class \"%s\" is not registered",
                                      dialog.source.c_str(), item.line, dialog.id, item.id,
                                      item.className.c_str());
            return false;
        }
        // The size becomes right and bottom edges before mapping, since MapRect scales edges. With
        // a horizontal base of 6, x 10 and width 50 become 15 to 90.
        RECT rect{item.x, item.y, item.x + item.cx, item.y + item.cy};
        units.MapRect(rect);
        WindowFactory::CreateControl(windowClass, hwnd, item.text, item.style, item.exStyle, item.id, rect,
                                     nullptr);
        // The class name is tested too, because the low style bits mean something else in other
        // window classes.
        if ((item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && EqualsNoCase(item.className, "Button")) {
            auto* dialogWidget = static_cast<DialogWidget*>(hwnd->widget.data());
            // The first default button in the template wins.
            if (dialogWidget->defId == 0)
                dialogWidget->defId = item.id;
        }
    }
    return true;
}

// Tab follows the template's order of the controls that take the focus.
void DialogBuilder::ArrangeTabOrder(HWND hwnd) {
    QWidget* previous = nullptr;
    for (HWND control : Children(hwnd)) {
        QWidget* w = control->widget;
        if (!w || w->focusPolicy() == Qt::NoFocus)
            continue;
        // Links neighbours in pairs: for A, B and C it sets A to B, then B to C. Controls without
        // focus are passed over so that they don't break the chain.
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void DialogBuilder::Initialize(HWND hwnd) {
    CWnd* wnd = hwnd->wnd;
    CWnd* first = wnd ? wnd->GetNextDlgTabItem(nullptr) : nullptr;
    // The WM_INITDIALOG handler may destroy the dialog. The serial taken beforehand tells this
    // window from a later one under the same handle.
    std::uint64_t serial = hwnd->serial;
    LRESULT focusDefault = MessageDispatch::Send(
        hwnd, WM_INITDIALOG, reinterpret_cast<WPARAM>(first ? first->m_hWnd : nullptr), 0);
    if (focusDefault && WindowRegistry::IsLive(hwnd, serial) && hwnd->wnd) {
        // The first tab stop is looked up again, because the handler may have enabled, disabled or
        // hidden controls.
        if (CWnd* target = hwnd->wnd->GetNextDlgTabItem(nullptr))
            DialogClass::FocusControl(target->m_hWnd);
    }
}
