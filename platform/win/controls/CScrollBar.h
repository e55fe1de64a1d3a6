/*
 * Reads and sets a scroll bar's position and range through SBM_ messages, with the window itself
 * holding both values.
 */
#pragma once
// A scroll bar control; it moves only where SetScrollPos puts it.
#include "platform/win/windows/CWnd.h"

class CScrollBar : public CWnd {
public:
    // Returns the previous position.
    int SetScrollPos(int pos, BOOL redraw = TRUE) {
        return static_cast<int>(SendMessage(SBM_SETPOS, static_cast<WPARAM>(pos), redraw));
    }
    int GetScrollPos() const { return static_cast<int>(Self()->SendMessage(SBM_GETPOS)); }
    // redraw has no effect here: the same SBM_SETRANGE goes out whatever its value.
    void SetScrollRange(int minPos, int maxPos, BOOL redraw = TRUE) {
        (void)redraw;
        SendMessage(SBM_SETRANGE, static_cast<WPARAM>(minPos), maxPos);
    }
    void GetScrollRange(int* minPos, int* maxPos) const {
        // The window writes through both pointers, so they must stay valid during the call.
        Self()->SendMessage(SBM_GETRANGE, reinterpret_cast<WPARAM>(minPos), reinterpret_cast<LPARAM>(maxPos));
    }

private:
    CWnd* Self() const { return const_cast<CScrollBar*>(this); }
};
