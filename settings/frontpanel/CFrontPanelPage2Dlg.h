#pragma once
// The "LED Setting" page of the Front Panel screen (357): the colour of the
// status LED for each of 13 events (their patterns are kept but not shown).
#include "resources/ResourceIds.h"
#include "settings/SettingsPage.h"

class CFrontPanelPage2Dlg : public SettingsPage {
public:
    static constexpr UINT IDD = IDD_FRONT_PANEL_PAGE2;
    static constexpr int kLedRows = 13;
    static constexpr int kPrivacyLabel = IDC_FRONT_PANEL_PAGE2_PRIVACY_ENCRYPTION_LABEL;
    static constexpr int kPrivacyColor = IDC_FRONT_PANEL_PAGE2_PRIVACY_ENCRYPTION_COLOR;

    // The colour and pattern combos of LED event n.
    static int ColorCombo(int n);
    static int PatternCombo(int n);

    CFrontPanelPage2Dlg(SettingsScreen* container, RadioDataImage* image);

    void StoreToImage() override;

protected:
    std::unique_ptr<CRestraction> MakeRestraction() override;
    void LoadFromImage() override;
};
