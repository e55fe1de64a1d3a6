#pragma once
// Signaling > 5-Tone > 5-Tone Common (dialog 407): the 5-tone settings every
// 5-tone system shares, on the tabs "Common 1" (digit masks, beeps, user
// decode precisions), "Common 2" (encode timing, call-key and emergency
// codes) and "Common 3" (decode indications and timers). In the Simple
// setup OK also copies the timings and indications of pages 2 and 3 into
// all 32 system records; then the per-system copies the radio reads are
// derived again. The Last Gap of page 2 bounds the Lead In Tone Gap Time of
// page 1.
#include "resources/ResourceIds.h"
#include "settings/SettingsTabContainer.h"
#include "signalling/fivetone/LastGapTimeCombo.h"
#include "signalling/fivetone/LeadInToneGapTimeCombo.h"

class FiveToneCommonPage;

class C5ToneCommonDlg : public SettingsTabContainer {
public:
    static constexpr UINT IDD = IDD_5_TONE_COMMON;

    explicit C5ToneCommonDlg(RadioDataImage* image, CWnd* parent = nullptr);

    LeadInToneGapTimeCombo& LeadInToneGapCombo() { return m_leadInToneGap; }
    LastGapTimeCombo& LastGapCombo() { return m_lastGap; }
    // The setup combo of every page but the one that changed selects the row too.
    void SetSetupTypeOnOtherPages(const FiveToneCommonPage* changed, int index);

protected:
    std::unique_ptr<SettingsPage> MakePage(int index) override;
    // The pages, then the Last Gap's limit applied once to the loaded values.
    void CreatePages() override;
    bool ContinueWithoutPageWindows() override;
    void OnStored() override;

private:
    LeadInToneGapTimeCombo m_leadInToneGap;
    LastGapTimeCombo m_lastGap{&m_leadInToneGap};
};
