#include "signalling/sdl1200/CSDL1200SysDlg.h"
#include "share/program/HLogPrint.h"

#include "signalling/sdl1200/CSDL1200SysPage1Dlg.h"
#include "signalling/sdl1200/CSDL1200SysPage2Dlg.h"

CSDL1200SysDlg::CSDL1200SysDlg(RadioDataImage* image, CWnd* parent)
    : SettingsTabContainer(IDD, parent, image, "SDL1200_System", {"Common-1", "Common-2"}) {}

std::unique_ptr<SettingsPage> CSDL1200SysDlg::MakePage(int index) {
    if (index == 0)
        return std::make_unique<CSDL1200SysPage1Dlg>(this, m_image);
    return std::make_unique<CSDL1200SysPage2Dlg>(this, m_image);
}

// Nothing is shown from or stored into a page that does not exist: the
// dialog ends as if cancelled.
bool CSDL1200SysDlg::ContinueWithoutPageWindows() {
    HS_LOG(kLogError, "a page window of the SDL1200 Common dialog could not be created");
    EndDialog(IDCANCEL);
    return false;
}
