#pragma once
// The "Common 3" page of the 5-Tone Common dialog (template 410): how the
// radio indicates and answers 5-tone decodes: side tones, minimum decode
// digits, monitor mode, repeat, group and last-gap tones, ANI lockout,
// transpond delay and clear-to-transpond time. TAG and ANI display, signal
// mute and the periodic ANI time are hidden for every radio but kept. In
// the Simple setup all of them are enabled and OK copies them into every
// 5-tone system.
#include "resources/ResourceIds.h"
#include "signalling/fivetone/ANILockoutPeriodTimeCombo.h"
#include "signalling/fivetone/FiveToneCommonPage.h"

class C5ToneCommonPage3Dlg : public FiveToneCommonPage {
public:
    static constexpr UINT IDD = IDD_5_TONE_COMMON_PAGE3;
    static constexpr int kTagDisplay = IDC_5_TONE_COMMON_PAGE3_TAG_DISPLAY;
    static constexpr int kAniDisplay = IDC_5_TONE_COMMON_PAGE3_ANI_DISPLAY;
    static constexpr int kMinDecodeDigit = IDC_5_TONE_COMMON_PAGE3_MINIMUM_DECODE_DIGIT;
    static constexpr int kMonitorMode = IDC_5_TONE_COMMON_PAGE3_SIGNALING_MONITOR_MODE;
    static constexpr int kPeriodicAni = IDC_5_TONE_COMMON_PAGE3_PERIODIC_ANI_TIME;
    static constexpr int kAniLockout = IDC_5_TONE_COMMON_PAGE3_ANI_LOCKOUT_PERIOD_TIME;
    static constexpr int kClearToTranspond = IDC_5_TONE_COMMON_PAGE3_CLEAR_TO_TRANSPOND_TIME;
    static constexpr int kSideToneGroup = IDC_5_TONE_COMMON_PAGE3_SIDE_TONE_BOX;

    C5ToneCommonPage3Dlg(C5ToneCommonDlg* container, RadioDataImage* image);

    void StoreToImage() override;
    // The page's controls have no related items.
    void ShowRelatedItems(int) override {}

    void BuildHtml(std::string& out, RadioDataImage* image) override;
    void BuildFullRowHtml(std::string& out, RadioDataImage* image) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void WriteOptionTables() override;
    void AttachLinkedCombos() override;
    // The two linked combos are looked up in the rows they list.
    const OptionItem* GetControlOptions(int controlId) override;
    void LoadOwnControls() override;

private:
    PeriodicANITimeCombo m_periodicAni;
    ANILockoutPeriodTimeCombo m_aniLockout{&m_periodicAni};
};
