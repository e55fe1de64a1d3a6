#pragma once
// The keyboard focus walked with Tab or Shift+Tab as a user goes through a
// window's controls, and whether a control shows whole: inside the client
// area of every window around it, up to its top-level window.
#include "platform/win/testing/UserInput.h"
#include "platform/win/windows/CWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// The window around the control whose client area cuts it off (null when it
// shows whole), and where the control lies in that client area.
inline CWnd* WindowThatCuts(CWnd* control, CRect* where = nullptr) {
    CRect rect;
    control->GetWindowRect(&rect);
    for (CWnd* outer = control->GetParent(); outer; outer = outer->GetParent()) {
        CRect client;
        outer->GetClientRect(&client);
        CRect inOuter = rect;
        outer->ScreenToClient(&inOuter);
        if (inOuter.left < client.left || inOuter.top < client.top || inOuter.right > client.right ||
            inOuter.bottom > client.bottom) {
            if (where)
                *where = inOuter;
            return outer;
        }
        if (!(outer->GetStyle() & WS_CHILD))
            break;
    }
    return nullptr;
}

inline void ExpectShowsWhole(CWnd* control, const std::string& what) {
    CRect where;
    if (CWnd* outer = WindowThatCuts(control, &where)) {
        CRect client;
        outer->GetClientRect(&client);
        ADD_FAILURE() << what << ": control " << control->GetDlgCtrlID() << " at " << where.left << ","
                      << where.top << " - " << where.right << "," << where.bottom << " in a client area of "
                      << client.Width() << " x " << client.Height() << " (window " << outer->GetDlgCtrlID()
                      << ")";
    }
}

// From the control that has the focus, Tab (Shift+Tab when back) until the
// focus leaves the window within or comes back where it began, at most
// limit times; atEach sees every control reached, the first included. The
// number of controls reached.
inline int WalkFocus(CWnd* within, bool back, const std::function<void(CWnd* focus)>& atEach,
                     int limit = 100) {
    CWnd* first = CWnd::GetFocus();
    int stops = 0;
    for (CWnd* focus = first; focus && within->IsChild(focus) && stops < limit;) {
        atEach(focus);
        ++stops;
        UserInput::Key(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        focus = CWnd::GetFocus();
        if (focus == first)
            break;
    }
    return stops;
}
