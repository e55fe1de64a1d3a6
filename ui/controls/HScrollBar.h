#pragma once
// The program's scroll bar control: a scroll bar that tells its dialog when
// it has gained the focus (WM_SETFOCUS with wParam 0, after its own
// handling). A dialog of several scroll bars learns that way which row the
// user has moved to; the focus change itself reaches only the control.
#include "platform/win/controls/CScrollBar.h"

class HScrollBar : public CScrollBar {
public:
    HScrollBar();

private:
    void OnSetFocus(CWnd* oldWnd);
};
