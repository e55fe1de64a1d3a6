#pragma once
// The "Power ON" page of the Password dialog (dialog 361): whether the radio
// asks for a password at power-on and the six keys of it, from the keys the
// radio has.
#include "resources/ResourceIds.h"
#include "settings/SettingsPage.h"

class CPasswordPage1Dlg : public SettingsPage {
public:
    static constexpr UINT IDD = IDD_PASSWORD_PAGE1;
    static constexpr int kPowerOnPassword = IDC_PASSWORD_PAGE1_POWER_ON_PASSWORD;
    static constexpr int kFirstKey = IDC_PASSWORD_PAGE1_PASSWORD_1;
    static constexpr int kKeyCount = 6;

    CPasswordPage1Dlg(SettingsScreen* container, RadioDataImage* image);

    // Only what the user can change: a disabled key keeps its stored code.
    void StoreToImage() override;
    // The keys print masked.
    void GetControlHtmlText(std::string& out, int controlId) override;

protected:
    void FillCombos() override;
    const OptionItem* GetControlOptions(int controlId) override;
    void OnLoaded() override;

private:
    void OnPowerOnPasswordChange();
    static bool IsKey(int controlId);

    OptionTable* m_keys;
};
