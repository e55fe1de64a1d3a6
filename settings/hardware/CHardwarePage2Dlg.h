#pragma once
// The "Radio Information" page of the Hardware screen (352): product, band,
// frequency type, channel count, display and TX power of the radio.
#include "resources/ResourceIds.h"
#include "settings/SettingsPage.h"

class CHardwarePage2Dlg : public SettingsPage {
public:
    static constexpr UINT IDD = IDD_HARDWARE_PAGE2;
    static constexpr int kProductName = IDC_HARDWARE_PAGE2_PRODUCT_NAME;
    static constexpr int kMaxGroup = IDC_HARDWARE_PAGE2_MAX_GROUP;

    CHardwarePage2Dlg(SettingsScreen* container, RadioDataImage* image);

    // The edits, the radio's copy of Max Group, then the combos.
    void StoreToImage() override;

    BOOL OnInitDialog() override;
    void InitPage() override;
};
