/*
 * Makes the page for each tab index and filters OK before the base class, which runs the tabs,
 * handles it.
 */
#include "groups/scan/CScanSettingBasicDlg.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "groups/scan/CScanSettingBasicPage1Dlg.h"
#include "groups/scan/CScanSettingBasicPage2Dlg.h"
#include "ui/controls/DialogHelpers.h"

CScanSettingBasicDlg::CScanSettingBasicDlg(RadioDataImage* image, CWnd* parent)
    : SettingsTabContainer(IDD, parent, image, kProfileSection, {"Scan", "Group Scan"}) {
    m_hasRelatedWindow = false;
}

// A radio of one group has no group scan, so no second page.
std::unique_ptr<SettingsPage> CScanSettingBasicDlg::MakePage(int index) {
    if (index == 0)
        return std::make_unique<CScanSettingBasicPage1Dlg>(this, m_image);
    // Any index but 0 comes here. A stored group count of exactly 1 gives no page, while 0 or a
    // larger count still gets one.
    if (ReadStoredField(kField_RadioInfoMaxGroup, m_image->bytes) == 1)
        return nullptr;
    return std::make_unique<CScanSettingBasicPage2Dlg>(this, m_image);
}

void CScanSettingBasicDlg::OnOK() {
    if (!IsDlgItemFocused(this, IDOK))
        return;
    SettingsTabContainer::OnOK();
}
