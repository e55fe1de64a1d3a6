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
    static constexpr int kTagEdit = IDC_POWER_SAVING_TAG;
    static constexpr int kOverWrite = IDC_POWER_SAVING_OVER_WRITE;
    static constexpr int kDimmerLevel = IDC_POWER_SAVING_DIMMER_LEVEL;
    static constexpr int kLowBatteryAlert = IDC_POWER_SAVING_LOW_BATTERY_ALERT;
    static constexpr int kTxLowBatteryAlert = IDC_POWER_SAVING_TX_LOW_BATTERY_ALERT;
    static constexpr int kLowBatteryAlertInterval = IDC_POWER_SAVING_ALERT_INTERVAL;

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
