#include "alignment/screens/AlignmentMenuButtons.h"

#include "alignment/screens/CCHBaseFrequency.h"
#include "alignment/screens/CCHBaseMaxDev.h"
#include "alignment/screens/CCHBaseSubAudioDialog.h"
#include "alignment/screens/CCHBaseTxPower.h"
#include "alignment/screens/CCHBaseVOX.h"
#include "resources/ResourceIds.h"

namespace {

// Frequency; TX power high and low; maximum and symbol deviation; CTCSS,
// DCS, DTMF and MSK deviation; sequential tone. The menu's hidden buttons
// (Symbol Dev P25 and DCR, VOX, Digital TX, Other Items) have no screen.
constexpr AlignmentMenuButton kButtons[] = {
    {IDC_CH_BASELINE_ADJ_FREQUENCY, 0, 20, false, OpenFrequencyScreen},
    {IDC_CH_BASELINE_ADJ_HIGH_PWR, CCHBaseTxPower::kHighPower, 129, true, OpenTxPowerScreen},
    {IDC_CH_BASELINE_ADJ_LOW_PWR, CCHBaseTxPower::kLowPower, 33, true, OpenTxPowerScreen},
    {IDC_CH_BASELINE_ADJ_MAX_DEV_W, CCHBaseMaxDev::kMaxDevWide, 1, false, OpenMaxDevScreen},
    {IDC_CH_BASELINE_ADJ_MAX_DEV_N, CCHBaseMaxDev::kMaxDevNarrow, 33, false, OpenMaxDevScreen},
    {IDC_CH_BASELINE_ADJ_SYMBOL_DEV, CCHBaseMaxDev::kSymbolDev, 65, false, OpenMaxDevScreen},
    {IDC_CH_BASELINE_ADJ_CTCSS_W, CCHBaseSubAudioDialog::kCtcssWide, 21, false, OpenSubAudioScreen},
    {IDC_CH_BASELINE_ADJ_CTCSS_N, CCHBaseSubAudioDialog::kCtcssNarrow, 51, false, OpenSubAudioScreen},
    {IDC_CH_BASELINE_ADJ_DCS_W, CCHBaseSubAudioDialog::kDcsWide, 22, false, OpenSubAudioScreen},
    {IDC_CH_BASELINE_ADJ_DCS_N, CCHBaseSubAudioDialog::kDcsNarrow, 52, false, OpenSubAudioScreen},
    {IDC_CH_BASELINE_ADJ_DTMF, CCHBaseSubAudioDialog::kDtmf, 23, false, OpenSubAudioScreen},
    {IDC_CH_BASELINE_ADJ_MSK, CCHBaseSubAudioDialog::kMsk, 24, false, OpenSubAudioScreen},
    {IDC_CH_BASELINE_ADJ_SEQ_TONE, CCHBaseVOX::kSequentialTone, 0, false, OpenVoxScreen},
};

} // namespace

const AlignmentMenuButton* FindAlignmentMenuButton(int buttonId) {
    for (const AlignmentMenuButton& button : kButtons)
        if (button.buttonId == buttonId)
            return &button;
    return nullptr;
}
