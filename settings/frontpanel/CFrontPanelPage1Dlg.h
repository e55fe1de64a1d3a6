#pragma once
// The "Front Panel" page of the Front Panel screen (356). The user-LED and
// VOX times are edited in milliseconds and kept in tens of them: leaving
// such an edit brings its text into range and down to a multiple of 10.
// 1 Group Mode drives CH Selector CH Mode; the selector rows show only on a
// radio whose display can show them (CFrontPanelPage1Dlg_Restraction).
#include "resources/ResourceIds.h"
#include "settings/SettingsPage.h"
#include "settings/frontpanel/CHSelectorCombo.h"
#include "settings/frontpanel/OneGroupModeCombo.h"

class CFrontPanelPage1Dlg : public SettingsPage {
public:
    static constexpr UINT IDD = IDD_FRONT_PANEL_PAGE1;
    static constexpr int kUserLedOnTime = IDC_FRONT_PANEL_PAGE1_USER_LED_ON_TIME;
    static constexpr int kUserLedOffTime = IDC_FRONT_PANEL_PAGE1_USER_LED_OFF_TIME;
    static constexpr int kIntMicGainLabel = IDC_FRONT_PANEL_PAGE1_INT_MIC_GAIN_LABEL;
    static constexpr int kChSelectorChMode = IDC_FRONT_PANEL_PAGE1_CH_SELECTOR_CH_MODE;
    static constexpr int kOneGroupMode = IDC_FRONT_PANEL_PAGE1_1_GROUP_MODE;

    CFrontPanelPage1Dlg(SettingsScreen* container, RadioDataImage* image);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void SetOwnTexts() override;
    std::unique_ptr<CRestraction> MakeRestraction() override;
    void FillCombos() override;
    void LoadFromImage() override;
    const OptionItem* GetControlOptions(int controlId) override;

private:
    void OnEditKillFocus(UINT id);

    CHSelectorCombo m_chSelector;
    OneGroupModeCombo m_oneGroup;
};
