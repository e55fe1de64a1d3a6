#pragma once
// Common > Mobile D-SUB 15 (dialog 364): the accessory connector of a
// mobile radio on two pages, "Port" (CMobileDSubPage1Dlg) and "CH Switch
// Table" (CMobileDSubPage2Dlg). A portable radio has no such connector:
// both pages show only their headings and print no row.
#include "resources/ResourceIds.h"
#include "settings/SettingsTabContainer.h"

class CMobileDSubDlg : public SettingsTabContainer {
public:
    static constexpr UINT IDD = IDD_MOBILE_D_SUB;

    explicit CMobileDSubDlg(RadioDataImage* image, CWnd* parent = nullptr);

protected:
    std::unique_ptr<SettingsPage> MakePage(int index) override;
};
