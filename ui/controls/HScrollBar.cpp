/*
 * Runs the default focus handling, then sends WM_SETFOCUS to the parent.
 */
#include "ui/controls/HScrollBar.h"

HScrollBar::HScrollBar() {
    ON_WM_SETFOCUS(&HScrollBar::OnSetFocus);
}

void HScrollBar::OnSetFocus(CWnd*) {
    Default();
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_SETFOCUS, 0, 0);
}
