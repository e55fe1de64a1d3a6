#pragma once
// Builds a dialog's window from its template: the dialog widget with its
// caption, frame and font, every control at its place in pixels of the
// template's dialog units, the Tab order of the template, static texts'
// mnemonics leading to the control that follows them, and the default
// button. Sends WM_INITDIALOG and gives the focus as the result asks.
#include "platform/win/resources/ResourceTemplates.h"

#include <string>

class CWnd;
class QWidget;

class DialogBuilder {
public:
    // parent: the parent window of a child dialog (WS_CHILD), or the owner
    // of a popup dialog (may be null). Returns null and a message naming
    // the template and control when a control's class is unknown.
    static HWND Create(const DialogTemplate& dialog, CWnd* wrapper, HWND parent, std::string* error);
    // WM_INITDIALOG, then the focus on the first tab stop when the answer is TRUE.
    static void Initialize(HWND hwnd);

private:
    static QWidget* MakeWidget(const DialogTemplate& dialog, HWND parent);
    static bool CreateControls(const DialogTemplate& dialog, HWND hwnd, std::string* error);
    static void ArrangeTabOrder(HWND hwnd);
};
