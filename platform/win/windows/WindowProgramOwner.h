#pragma once
// A real window as the owner of an outside program's run: the runner thread
// minimises it while the firmware writer runs interactively and restores it
// afterwards. Each request runs on the user-interface thread (the runner
// waits for it); a window that is gone by then is left alone.
#include "platform/sys/processes/ProgramOwnerWindow.h"
#include "platform/win/messages/WinTypes.h"

class CWnd;

class WindowProgramOwner : public ProgramOwnerWindow {
public:
    explicit WindowProgramOwner(CWnd* window);

    void Minimize() override;
    bool IsMinimized() const override;
    void Restore() override;

private:
    HWND m_hWnd;
};
