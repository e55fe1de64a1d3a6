#pragma once
// The "Common 1" page of the 5-Tone Common dialog (template 408): which
// digits are compared, the call beep's repeat interval and level and the
// decode precision of the two user-defined formats. The digit display mask,
// ID record, status gap, ACC backup and default ports and the TP40 lead-in
// settings are hidden for every radio but kept as loaded. A Lead In Tone
// Gap Time of "Disable" sets the Status Gap flag of every 5-tone system.
#include "resources/ResourceIds.h"
#include "signalling/fivetone/FiveToneCommonPage.h"

class C5ToneCommonPage1Dlg : public FiveToneCommonPage {
public:
    static constexpr UINT IDD = IDD_5_TONE_COMMON_PAGE1;
    static constexpr int kBeepRepeatInterval = IDC_5_TONE_COMMON_PAGE1_BEEP_REPEAT_INTERVAL;
    static constexpr int kCallBeepLevel = IDC_5_TONE_COMMON_PAGE1_CALL_BEEP_LEVEL;
    static constexpr int kPrecisionUser1 = IDC_5_TONE_COMMON_PAGE1_DECODE_PRECISION_USER_1;
    static constexpr int kPrecisionUser2 = IDC_5_TONE_COMMON_PAGE1_DECODE_PRECISION_USER_2;
    static constexpr int kLeadInToneGap = IDC_5_TONE_COMMON_PAGE1_LEAD_IN_TONE_GAP_TIME;
    // Check box of digit k + 1: 2201 + k display, 2209 + k compare.
    static constexpr int kFirstDisplayDigit = IDC_5_TONE_COMMON_PAGE1_DISPLAY_DIGIT_1;
    static constexpr int kFirstCompareDigit = IDC_5_TONE_COMMON_PAGE1_COMPARE_DIGIT_1;
    static constexpr int kDigits = 8;
    // ACC default ports 1-4.
    static constexpr int kFirstPort = IDC_5_TONE_COMMON_PAGE1_PORT_1;
    static constexpr int kPorts = 4;

    C5ToneCommonPage1Dlg(C5ToneCommonDlg* container, RadioDataImage* image);

    void StoreToImage() override;

    void BuildHtml(std::string& out, RadioDataImage* image) override;
    void BuildFullRowHtml(std::string& out, RadioDataImage* image) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    std::unique_ptr<CRestraction> MakeRestraction() override;
    void WriteOptionTables() override;
    void AttachLinkedCombos() override;
    void LoadOwnControls() override;

private:
    int m_fullRowsPrinted = 0;
};
