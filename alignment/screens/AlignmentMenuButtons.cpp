#include "alignment/screens/AlignmentMenuButtons.h"

#include "alignment/screens/CCHBaseFrequency.h"
#include "alignment/screens/CCHBaseMaxDev.h"
#include "alignment/screens/CCHBaseSubAudioDialog.h"
#include "alignment/screens/CCHBaseTxPower.h"
#include "alignment/screens/CCHBaseVOX.h"

namespace {

// Frequency; TX power high and low; maximum and symbol deviation; CTCSS,
// DCS, DTMF and MSK deviation; sequential tone. The menu's hidden buttons
// (2412, 2413, 2422-2424) have no screen.
constexpr AlignmentMenuButton kButtons[] = {
    {2404, 0, 20, false, OpenFrequencyScreen},
    {2405, CCHBaseTxPower::kHighPower, 129, true, OpenTxPowerScreen},
    {2407, CCHBaseTxPower::kLowPower, 33, true, OpenTxPowerScreen},
    {2409, CCHBaseMaxDev::kMaxDevWide, 1, false, OpenMaxDevScreen},
    {2410, CCHBaseMaxDev::kMaxDevNarrow, 33, false, OpenMaxDevScreen},
    {2411, CCHBaseMaxDev::kSymbolDev, 65, false, OpenMaxDevScreen},
    {2414, CCHBaseSubAudioDialog::kCtcssWide, 21, false, OpenSubAudioScreen},
    {2415, CCHBaseSubAudioDialog::kCtcssNarrow, 51, false, OpenSubAudioScreen},
    {2416, CCHBaseSubAudioDialog::kDcsWide, 22, false, OpenSubAudioScreen},
    {2417, CCHBaseSubAudioDialog::kDcsNarrow, 52, false, OpenSubAudioScreen},
    {2418, CCHBaseSubAudioDialog::kDtmf, 23, false, OpenSubAudioScreen},
    {2419, CCHBaseSubAudioDialog::kMsk, 24, false, OpenSubAudioScreen},
    {2420, CCHBaseVOX::kSequentialTone, 0, false, OpenVoxScreen},
};

} // namespace

const AlignmentMenuButton* FindAlignmentMenuButton(int buttonId) {
    for (const AlignmentMenuButton& button : kButtons)
        if (button.buttonId == buttonId)
            return &button;
    return nullptr;
}
