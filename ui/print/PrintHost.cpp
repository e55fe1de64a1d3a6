/*
 * Gives screens a real window for printing by creating them under one shared hidden parent, which
 * is itself made when the first screen needs it.
 */
#include "ui/print/PrintHost.h"

#include "platform/win/dialogs/CDialog.h"
#include "platform/win/frames/CView.h"
#include "platform/win/frames/FrameworkWindowClass.h"
#include "ui/print/PrintableScreen.h"

#include <QWidget>

CWnd* g_PrintHostWnd = nullptr;

void CreatePrintHostWindow() {
    auto* host = new CWnd; // kept for the program's life, as its window is
    CREATESTRUCT cs;
    cs.style = WS_OVERLAPPEDWINDOW;
    cs.lpszClass = "AfxWnd";
    auto* widget = new QWidget(nullptr, Qt::Window);
    // The global is set only on success, so after a failure the next screen tries again.
    if (FrameworkWindowClass::CreateWindowFor(host, widget, FrameworkWindowClass::Plain(), cs, 0))
        g_PrintHostWnd = host;
    else
        delete host;
}

void CreateScreenWindow(PrintableScreen* screen) {
    CWnd* window = screen ? screen->GetScreenWindow() : nullptr;
    if (!window || window->GetSafeHwnd())
        return;
    CDialog* dialog = screen->GetScreenDialog();
    CView* view = screen->GetScreenView();
    // Checked before the host is made, so a screen that is neither dialog nor view does not cause
    // one.
    if (!dialog && !view)
        return;
    if (!g_PrintHostWnd)
        CreatePrintHostWindow();
    if (!g_PrintHostWnd)
        return;
    // A screen that offers both is created as a dialog.
    if (dialog)
        dialog->Create(static_cast<UINT>(screen->screenId), g_PrintHostWnd);
    else
        view->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), g_PrintHostWnd,
                     static_cast<UINT>(screen->screenId), nullptr);
}
