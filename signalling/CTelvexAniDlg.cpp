#include "signalling/CTelvexAniDlg.h"

#include "share/program/HLogPrint.h"
#include "signalling/CTelvexAniPage1Dlg.h"
#include "ui/controls/DialogHelpers.h"

CTelvexAniDlg::CTelvexAniDlg(RadioDataImage* image, CWnd* parent)
    : SettingsTabContainer(IDD, parent, image, "SDL1200_System", {"ID"}) {}

INT_PTR CTelvexAniDlg::RunModal(RadioDataImage* image, int, CWnd* parent) {
    CTelvexAniDlg dialog(image, parent);
    return dialog.DoModal();
}

std::unique_ptr<SettingsPage> CTelvexAniDlg::MakePage(int) {
    return std::make_unique<CTelvexAniPage1Dlg>(this, m_image);
}

void CTelvexAniDlg::OnOK() {
    if (IsDlgItemFocused(this, IDOK))
        SettingsTabContainer::OnOK();
}

// Nothing is shown from or stored into a page that does not exist: the
// dialog ends as if cancelled.
bool CTelvexAniDlg::ContinueWithoutPageWindows() {
    HS_LOG(kLogError, "a page window of the Telvex ANI dialog could not be created");
    EndDialog(IDCANCEL);
    return false;
}
