#pragma once
// The SDL1200 ANI settings every channel with SDL1200 ANI shares (dialog
// 643), opened from a channel's ANI popup on a copy of the image: transmit
// type, side and courtesy tones, sub-audio, preamble, lead-in delay, the DOS
// durations and the release ANI display, beside the channel's call entry
// (its Call ID and TAG, shown only). OK stores into the copy, Cancel drops.
#include "resources/ResourceIds.h"
#include "settings/SettingsDialog.h"

class CSDL1200ANISettingDlg : public SettingsDialog {
public:
    static constexpr UINT IDD = IDD_SDL1200_ANI_SETTING;
    static constexpr int kCallId = IDC_SDL1200_ANI_SETTING_CALL_ID;
    static constexpr int kTag = IDC_SDL1200_ANI_SETTING_TAG;
    static constexpr int kSubAudioTransmit = IDC_SDL1200_ANI_SETTING_SUB_AUDIO_TRANSMIT;
    static constexpr int kPreambleBitSync = IDC_SDL1200_ANI_SETTING_PREAMBLE_BIT_SYNC;
    static constexpr int kLeadInDelay = IDC_SDL1200_ANI_SETTING_LEAD_IN_DELAY_TIME;
    static constexpr int kDosCoastDuration = IDC_SDL1200_ANI_SETTING_DOS_COAST_DURATION;
    // The call list's entries; an index beyond them shows no call.
    static constexpr int kCallEntries = 128;

    // entry: the channel's call entry index (0-127; 128 or more, or 255, none).
    CSDL1200ANISettingDlg(RadioDataImage* image, int entry, CWnd* parent = nullptr);

    void BuildHtml(std::string& out, RadioDataImage* image) override;
    void GetControlHtmlText(std::string& out, int controlId) override;

protected:
    void LoadFromImage() override;

private:
    void ShowCallEntry();
    void OnKillFocusEdit(UINT id);

    int m_entry;
    int m_lastPrintedCheck = 0;
};
