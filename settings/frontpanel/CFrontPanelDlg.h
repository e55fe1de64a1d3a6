#pragma once
// Common > Front Panel (dialog 355): the locks, microphone gains, selector
// modes, VOX, key holding and user-LED times on the tab "Front Panel", the
// status-LED colours on the tab "LED Setting".
#include "resources/ResourceIds.h"
#include "settings/SettingsTabContainer.h"

class CFrontPanelDlg : public SettingsTabContainer {
public:
    static constexpr UINT IDD = IDD_FRONT_PANEL;

    explicit CFrontPanelDlg(RadioDataImage* image, CWnd* parent = nullptr);

protected:
    std::unique_ptr<SettingsPage> MakePage(int index) override;
};
