#pragma once
// The one page ("ID") of the Telvex ANI dialog (664): fleet, ID, when the
// ANI goes out, PTT side tone and lead-in delay.
#include "resources/ResourceIds.h"
#include "settings/SettingsPage.h"

class CTelvexAniPage1Dlg : public SettingsPage {
public:
    static constexpr UINT IDD = IDD_TELVEX_ANI_PAGE1;
    static constexpr int kId = IDC_TELVEX_ANI_PAGE1_ID;
    static constexpr int kFleet = IDC_TELVEX_ANI_PAGE1_FLEET;
    static constexpr int kLeadInDelay = IDC_TELVEX_ANI_PAGE1_LEAD_IN_DELAY_TIME;

    CTelvexAniPage1Dlg(SettingsScreen* container, RadioDataImage* image);

    // The bound controls; an emptied number is stored as its lowest value.
    void StoreToImage() override;

private:
    void OnKillFocusEdit(UINT id);
};
