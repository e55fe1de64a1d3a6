#pragma once
// Page "Decode" of the DMR Common dialog (template 648): how the radio
// answers received DMR signalling: the decode switches, the receive tones,
// the remote monitor duration, the decode LED and alert, the ACK decode
// time. The LED colour applies only while an LED mode other than "-----" is
// chosen (the colour chosen before comes back with it), the repeat time
// only while the alert mode is "Repeat"; nothing reaches the image before
// OK.
#include "resources/ResourceIds.h"
#include "settings/SettingsPage.h"

class CDmrCommonDlg;

class CDmrCommonPage2Dlg : public SettingsPage {
public:
    static constexpr UINT IDD = IDD_DMR_COMMON_PAGE2;
    static constexpr int kRadioDisableDecode = 2201;
    static constexpr int kRemoteMonitorDecode = 2202;
    static constexpr int kEmgRemoteMonitorDecode = 2203;
    static constexpr int kPrivateCallReceiveTone = 2210;
    static constexpr int kPrivateCallHangUpTone = 2213;
    static constexpr int kRemoteMonitorDuration = 2105;
    static constexpr int kLedMode = 2106;
    static constexpr int kLedColor = 2107;
    static constexpr int kAlertMode = 2108;
    static constexpr int kRepeatTime = 2109;

    CDmrCommonPage2Dlg(CDmrCommonDlg* container, RadioDataImage* image);

    void StoreToImage() override;
    void ShowRelatedItems(int rid) override;

    void BuildHtml(std::string& out, RadioDataImage* image) override;
    void GetControlHtmlText(std::string& out, int controlId) override;

protected:
    std::unique_ptr<CRestraction> MakeRestraction() override;
    void FillCombos() override;
    void LoadFromImage() override;

private:
    void OnComboChange(UINT id);
    void OnLedModeChange();
    void OnAlertModeChange();
    // Fills the colour combo with the colours (enabled) or with "-----"
    // (disabled), selecting the key's row.
    void ShowLedColors(bool colors, int key);
    void ShowRepeatTimes(bool times, int key);
    int SelectedKey(int comboId, const OptionItem* table);

    CDmrCommonDlg* m_owner;
    int m_lastLedMode = 0;
    int m_savedLedColor = 0;
    int m_lastPrintedCheck = 0;
};
