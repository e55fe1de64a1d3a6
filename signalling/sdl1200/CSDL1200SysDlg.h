#pragma once
// Signaling > SDL1200 > SDL1200 Common (dialog 618): the settings every
// SDL1200 system shares, on the tabs "Common-1" and "Common-2". OK writes
// them into the common record and into all 32 system records, replacing
// what the system grid set per system.
#include "resources/ResourceIds.h"
#include "settings/SettingsTabContainer.h"

class CSDL1200SysDlg : public SettingsTabContainer {
public:
    static constexpr UINT IDD = IDD_SDL1200_SYS;

    explicit CSDL1200SysDlg(RadioDataImage* image, CWnd* parent = nullptr);

protected:
    std::unique_ptr<SettingsPage> MakePage(int index) override;
    bool ContinueWithoutPageWindows() override;
};
