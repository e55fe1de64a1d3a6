/*
 * Passes minimise, restore and state requests for one window to the user-interface thread. The
 * handle is taken once at construction, and each request looks the wrapper up again on that
 * thread, so no CWnd pointer is kept between calls.
 */
#include "platform/win/windows/WindowProgramOwner.h"

#include "platform/win/messages/MessageDispatch.h"
#include "platform/win/windows/CWnd.h"

WindowProgramOwner::WindowProgramOwner(CWnd* window) : m_hWnd(window ? window->m_hWnd : nullptr) {}

void WindowProgramOwner::Minimize() {
    HWND hwnd = m_hWnd;
    MessageDispatch::RunOnUiThread(
        [hwnd]() -> LRESULT {
            if (CWnd* window = CWnd::FromHandle(hwnd))
                window->ShowWindow(SW_MINIMIZE);
            return 0;
        },
        hwnd);
}

bool WindowProgramOwner::IsMinimized() const {
    HWND hwnd = m_hWnd;
    // The answer travels back as an LRESULT; a handle with no wrapper reads as not minimised.
    return MessageDispatch::RunOnUiThread(
               [hwnd]() -> LRESULT {
                   CWnd* window = CWnd::FromHandle(hwnd);
                   return window && window->IsIconic();
               },
               hwnd) != 0;
}

void WindowProgramOwner::Restore() {
    HWND hwnd = m_hWnd;
    MessageDispatch::RunOnUiThread(
        [hwnd]() -> LRESULT {
            if (CWnd* window = CWnd::FromHandle(hwnd))
                window->ShowWindow(SW_RESTORE);
            return 0;
        },
        hwnd);
}
