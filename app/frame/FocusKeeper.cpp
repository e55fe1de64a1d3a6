#include "app/frame/FocusKeeper.h"

#include "app/frame/CMainFrame.h"
#include "platform/win/framework/CWinApp.h"
#include "platform/win/windows/CWnd.h"

FocusKeeper::FocusKeeper() {
    CWnd* focus = CWnd::GetFocus();
    m_hWnd = focus ? focus->GetSafeHwnd() : nullptr;
}

FocusKeeper::~FocusKeeper() {
    if (m_hWnd == nullptr)
        return;
    if (!IsWindow(m_hWnd)) {
        // The command rebuilt the panes: the list that replaced the one the
        // user was in takes the focus, as at start.
        if (auto* frame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
            frame->FocusChannelGrid();
        return;
    }
    if (CWnd* window = CWnd::FromHandle(m_hWnd))
        window->SetFocus();
}
