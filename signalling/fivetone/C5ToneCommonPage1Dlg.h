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
    static constexpr int kBeepRepeatInterval = 2105;
    static constexpr int kCallBeepLevel = 2106;
    static constexpr int kPrecisionUser1 = 2111;
    static constexpr int kPrecisionUser2 = 2110;
    static constexpr int kLeadInToneGap = 2116;
    // Check box of digit k + 1: 2201 + k display, 2209 + k compare.
    static constexpr int kFirstDisplayDigit = 2201;
    static constexpr int kFirstCompareDigit = 2209;
    static constexpr int kDigits = 8;
    // ACC default ports 1-4.
    static constexpr int kFirstPort = 2217;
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
