/*
 * Creates the two pages by tab index and passes the beep level chosen on the first to the related
 * items when the second is entered.
 */
#include "settings/misc/CMiscDlg.h"

#include "settings/misc/CMiscPage1Dlg.h"
#include "settings/misc/CMiscPage2Dlg.h"

CMiscDlg::CMiscDlg(RadioDataImage* image, CWnd* parent)
    : SettingsTabContainer(IDD, parent, image, "Miscellaneous", {"Misc 1", "Misc 2"}) {}

std::unique_ptr<SettingsPage> CMiscDlg::MakePage(int index) {
    if (index == 0)
        return std::make_unique<CMiscPage1Dlg>(this, GetImage());
    return std::make_unique<CMiscPage2Dlg>(this, GetImage());
}

CMiscPage1Dlg* CMiscDlg::Page1() const {
    // The unchecked cast relies on MakePage giving index 0 this type.
    return static_cast<CMiscPage1Dlg*>(Page(0));
}

CMiscPage2Dlg* CMiscDlg::Page2() const {
    return static_cast<CMiscPage2Dlg*>(Page(1));
}

void CMiscDlg::OnTabChanged(int index) {
    if (index != 1)
        return;
    const int level = Page1()->GetSelectedBeepLevel();
    RelatedItemsPane* pane = Related().Table();
    if (pane && level != kOptionEnd)
        pane->SetCurrentCode(level);
}
