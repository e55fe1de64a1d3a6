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
    static constexpr int kTagDisplay = 2202;
    static constexpr int kAniDisplay = 2203;
    static constexpr int kMinDecodeDigit = 2108;
    static constexpr int kMonitorMode = 2109;
    static constexpr int kPeriodicAni = 2113;
    static constexpr int kAniLockout = 2114;
    static constexpr int kClearToTranspond = 2117;
    static constexpr int kSideToneGroup = 3202;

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
