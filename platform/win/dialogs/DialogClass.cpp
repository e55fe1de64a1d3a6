/*
 * Gives dialogs their default answers to messages: the default button id, closing as Cancel, and
 * moves of the focus. WndProc picks these out and hands the rest to the base window class. The
 * default id itself is kept in the DialogWidget, which DialogBuilder also fills in.
 */
#include "platform/win/dialogs/DialogClass.h"

#include "platform/win/dialogs/DialogWidget.h"
#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/windows/CWnd.h"
#include "platform/win/windows/WindowHandle.h"
#include "platform/win/windows/WindowRegistry.h"

#include <QWidget>

namespace {

// Null when the widget is gone or is not a DialogWidget; callers must check.
DialogWidget* DialogOf(HWND hwnd) {
    return dynamic_cast<DialogWidget*>(hwnd->widget.data());
}

} // namespace

DialogClass* DialogClass::Get() {
    // The lookup runs once and its result is kept, so the class must be registered before the
    // first call.
    static auto* instance = static_cast<DialogClass*>(WindowClass::Find("#32770"));
    return instance;
}

QWidget* DialogClass::CreateWidget(QWidget* parent, const std::string&, DWORD style) {
    return new DialogWidget(parent, (style & WS_CHILD) ? Qt::Widget : Qt::Dialog);
}

LRESULT DialogClass::WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DialogWidget* dialog = DialogOf(hwnd);
    switch (message) {
    case DM_GETDEFID:
        // The id is in the low word and the DC_HASDEFID mark in the high word; 0 means there is no
        // default button.
        return dialog && dialog->defId
                   ? static_cast<LRESULT>(MAKELONG(static_cast<unsigned>(dialog->defId), DC_HASDEFID))
                   : 0;
    case DM_SETDEFID:
        return SetDefaultId(hwnd, static_cast<int>(wParam));
    case WM_CLOSE: {
        // Like pressing Cancel, unless the dialog's Cancel button is disabled.
        CWnd* cancel = hwnd->wnd ? hwnd->wnd->GetDlgItem(IDCANCEL) : nullptr;
        if (cancel && !cancel->IsWindowEnabled())
            return 0;
        // Sent even when the dialog has no Cancel button, with a null control handle, so its
        // IDCANCEL handler still runs.
        MessageDispatch::Send(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                              reinterpret_cast<LPARAM>(cancel ? cancel->m_hWnd : nullptr));
        return 0;
    }
    case WM_NEXTDLGCTL:
        NextControl(hwnd, wParam, lParam);
        return 0;
    case WM_INITDIALOG:
        return TRUE;
    default:
        return WindowClass::WndProc(hwnd, message, wParam, lParam);
    }
}

// The old default button loses its look before the new one gains it, so two are not marked at
// once. An id of 0 just clears the default. The style tests leave check boxes and other button
// types as they are.
LRESULT DialogClass::SetDefaultId(HWND hwnd, int id) {
    DialogWidget* dialog = DialogOf(hwnd);
    if (!dialog || !hwnd->wnd)
        return FALSE;
    if (CWnd* old = dialog->defId ? hwnd->wnd->GetDlgItem(dialog->defId) : nullptr)
        if ((old->GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            old->SendMessage(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    dialog->defId = id;
    if (CWnd* button = id ? hwnd->wnd->GetDlgItem(id) : nullptr)
        if ((button->GetStyle() & BS_TYPEMASK) == BS_PUSHBUTTON)
            button->SendMessage(BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    return TRUE;
}

void DialogClass::NextControl(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    if (!hwnd->wnd)
        return;
    // A nonzero low word means wParam is the control to focus. Otherwise wParam is a direction: 0
    // for the next tab stop, nonzero for the previous one.
    if (LOWORD(static_cast<std::uintptr_t>(lParam))) {
        FocusControl(reinterpret_cast<HWND>(wParam));
        return;
    }
    CWnd* focus = CWnd::GetFocus();
    // A focus outside this dialog is no starting point, so the search starts afresh.
    if (focus && !hwnd->wnd->IsChild(focus))
        focus = nullptr;
    if (CWnd* next = hwnd->wnd->GetNextDlgTabItem(focus, wParam != 0))
        FocusControl(next->m_hWnd);
}

void DialogClass::FocusControl(HWND control) {
    if (!WindowRegistry::IsLive(control) || !control->widget)
        return;
    control->widget->setFocus(Qt::TabFocusReason);
    // Controls that report DLGC_HASSETSEL get all their text selected; 0 to -1 is the whole range.
    if (MessageDispatch::Send(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
        MessageDispatch::Send(control, EM_SETSEL, 0, -1);
}
