/*
 * A two-tab container that builds its pages by index: 0 gives the port page, any other index the
 * switch table, both on the container's image.
 */
#include "settings/mobiledsub/CMobileDSubDlg.h"

#include "settings/mobiledsub/CMobileDSubPage1Dlg.h"
#include "settings/mobiledsub/CMobileDSubPage2Dlg.h"

CMobileDSubDlg::CMobileDSubDlg(RadioDataImage* image, CWnd* parent)
    : SettingsTabContainer(IDD, parent, image, "MobileD-SUB15", {"Port", "CH Switch Table"}) {}

std::unique_ptr<SettingsPage> CMobileDSubDlg::MakePage(int index) {
    if (index == 0)
        return std::make_unique<CMobileDSubPage1Dlg>(this, m_image);
    return std::make_unique<CMobileDSubPage2Dlg>(this, m_image);
}
