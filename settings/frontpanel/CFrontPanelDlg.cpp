/*
 * Hosts the two Front Panel tabs and builds the page a tab asks for, both on the same radio image.
 */
#include "settings/frontpanel/CFrontPanelDlg.h"

#include "settings/frontpanel/CFrontPanelPage1Dlg.h"
#include "settings/frontpanel/CFrontPanelPage2Dlg.h"

CFrontPanelDlg::CFrontPanelDlg(RadioDataImage* image, CWnd* parent)
    : SettingsTabContainer(IDD, parent, image, "FrontPanel", {"Front Panel", "LED Setting"}) {}

std::unique_ptr<SettingsPage> CFrontPanelDlg::MakePage(int index) {
    if (index == 0)
        return std::make_unique<CFrontPanelPage1Dlg>(this, m_image);
    // Any index but 0 ends here, so a third tab needs its own branch.
    return std::make_unique<CFrontPanelPage2Dlg>(this, m_image);
}
