#pragma once
// Common > Miscellaneous (dialog 610): page "Misc 1" (CMiscPage1Dlg) and
// page "Misc 2" (CMiscPage2Dlg) behind two tabs. OK stores page 1, then
// page 2, whichever tab shows. Moving to "Misc 2" hands the Beep Level
// chosen on "Misc 1" to the related items.
#include "resources/ResourceIds.h"
#include "settings/SettingsTabContainer.h"

class CMiscPage1Dlg;
class CMiscPage2Dlg;

class CMiscDlg : public SettingsTabContainer {
public:
    static constexpr UINT IDD = IDD_MISC;

    explicit CMiscDlg(RadioDataImage* image, CWnd* parent = nullptr);

    CMiscPage1Dlg* Page1() const;
    CMiscPage2Dlg* Page2() const;

protected:
    std::unique_ptr<SettingsPage> MakePage(int index) override;
    void OnTabChanged(int index) override;
};
