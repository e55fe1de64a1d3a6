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
    static constexpr int kRadioDisableDecode = IDC_DMR_COMMON_PAGE2_RADIO_DISABLE_DECODE_STUN;
    static constexpr int kRemoteMonitorDecode = IDC_DMR_COMMON_PAGE2_REMOTE_MONITOR_DECODE;
    static constexpr int kEmgRemoteMonitorDecode = IDC_DMR_COMMON_PAGE2_EMG_REMOTE_MONITOR_DECODE;
    static constexpr int kPrivateCallReceiveTone = IDC_DMR_COMMON_PAGE2_PRIVATE_CALL_RECEIVE_TONE;
    static constexpr int kPrivateCallHangUpTone = IDC_DMR_COMMON_PAGE2_PRIVATE_CALL_HANG_UP_TONE;
    static constexpr int kRemoteMonitorDuration = IDC_DMR_COMMON_PAGE2_REMOTE_MONITOR_DURATION;
    static constexpr int kLedMode = IDC_DMR_COMMON_PAGE2_DECODE_LED_MODE;
    static constexpr int kLedColor = IDC_DMR_COMMON_PAGE2_DECODE_LED_COLOR;
    static constexpr int kAlertMode = IDC_DMR_COMMON_PAGE2_DECODE_ALERT_MODE;
    static constexpr int kRepeatTime = IDC_DMR_COMMON_PAGE2_ALERT_REPEAT_TIME;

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
