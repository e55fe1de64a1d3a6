#include "app/frame/FocusKeeper.h"

#include "platform/win/windows/CWnd.h"

FocusKeeper::FocusKeeper() {
    CWnd* focus = CWnd::GetFocus();
    m_hWnd = focus ? focus->GetSafeHwnd() : nullptr;
}

FocusKeeper::~FocusKeeper() {
    if (m_hWnd == nullptr || !IsWindow(m_hWnd))
        return;
    if (CWnd* window = CWnd::FromHandle(m_hWnd))
        window->SetFocus();
}
