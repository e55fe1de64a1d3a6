#pragma once
// Channel > Scan Setting (template 630): the scan settings of all 32 scan
// lists on tab "Scan" and the group scan on tab "Group Scan", which a radio
// with one group does not have. The dialog works on the main frame's copy
// of the image; OK writes the pages only while the OK button has the focus,
// so Enter in a combo opens its list and never closes the dialog.
#include "resources/ResourceIds.h"
#include "settings/SettingsTabContainer.h"

class CScanSettingBasicDlg : public SettingsTabContainer {
public:
    static constexpr UINT IDD = IDD_SCAN_SETTING_BASIC;
    static constexpr const char* kProfileSection = "ScanSettingBasic";

    explicit CScanSettingBasicDlg(RadioDataImage* image, CWnd* parent = nullptr);

    void OnOK() override;

protected:
    std::unique_ptr<SettingsPage> MakePage(int index) override;
};
