#pragma once
// The one page ("ID") of the Telvex ANI dialog (664): fleet, ID, when the
// ANI goes out, PTT side tone and lead-in delay.
#include "resources/ResourceIds.h"
#include "settings/SettingsPage.h"

class CTelvexAniPage1Dlg : public SettingsPage {
public:
    static constexpr UINT IDD = IDD_TELVEX_ANI_PAGE1;
    static constexpr int kId = 2301;
    static constexpr int kFleet = 2302;
    static constexpr int kLeadInDelay = 2303;

    CTelvexAniPage1Dlg(SettingsScreen* container, RadioDataImage* image);

    // The bound controls; an emptied number is stored as its lowest value.
    void StoreToImage() override;

private:
    void OnKillFocusEdit(UINT id);
};
