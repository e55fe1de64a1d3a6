#include "app/frame/FocusKeeper.h"

#include "app/frame/CMainFrame.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/windows/CWnd.h"
#include "ui/controls/FocusReturn.h"

namespace {

// A command that ends the open edits first may have shown a box, after
// which no window is active yet: the keyboard is then where the main
// window gives it back.
CWnd* KeyboardControl() {
    CWnd* focus = CWnd::GetFocus();
    return focus != nullptr ? focus : FocusComingBack(AfxGetMainWnd());
}

} // namespace

FocusKeeper::FocusKeeper() : m_place(KeyboardControl()) {}

FocusKeeper::~FocusKeeper() {
    if (m_released || m_place.IsNowhere() || m_place.GiveBack())
        return;
    // The command rebuilt the panes and left nothing at the place: the list
    // that replaced the one the user was in takes the focus, as at start.
    if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        frame->FocusChannelGrid();
}
