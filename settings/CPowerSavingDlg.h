#pragma once
// Common > Power Saving (dialog 354): the identify TAG the radio shows at
// power-on (fixed tag 0), its lighting, auto power-off, low-battery alerts
// and the backlight, dimmer, contrast and battery-save settings the radio
// keeps without showing them here. "Over Write" decides whether the next
// write of the radio replaces the radio's own TAG (g_PowerSaveOverwrite).
#include "resources/ResourceIds.h"
#include "settings/DimmerLevelCombo.h"
#include "settings/SettingsDialog.h"

#include <string>

class CPowerSavingDlg : public SettingsDialog {
public:
    static constexpr UINT IDD = IDD_POWER_SAVING;
    static constexpr int kTagEdit = 2301;
    static constexpr int kOverWrite = 2201;
    static constexpr int kDimmerLevel = 2107;
    static constexpr int kLowBatteryAlert = 2111;
    static constexpr int kTxLowBatteryAlert = 2112;
    static constexpr int kLowBatteryAlertInterval = 2113;

    explicit CPowerSavingDlg(RadioDataImage* image, CWnd* parent = nullptr);

    void OnOK() override;
    void StoreToImage() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::unique_ptr<CRestraction> MakeRestraction() override;
    void FillCombos() override;
    void LoadFromImage() override;
    void OnLoaded() override;
    const OptionItem* GetControlOptions(int controlId) override;

private:
    void OnOverWrite();
    void OnLowBatteryAlertChange();
    void ApplyLowBatteryAlertRule();

    DimmerLevelCombo m_dimmer;
    // The TAG as the edit showed it: left so, the stored tag stays as it was
    // (an erased tag shows blank and stays erased).
    std::string m_shownTag;
};
