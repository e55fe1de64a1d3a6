#include "alignment/AlignmentMenuButtons.h"

#include "alignment/CCHBaseMaxDev.h"

namespace {

// Frequency; TX power high and low; maximum and symbol deviation; CTCSS,
// DCS, DTMF and MSK deviation; sequential tone. The menu's hidden buttons
// (2412, 2413, 2422-2424) have no screen.
constexpr AlignmentMenuButton kButtons[] = {
    {2404, 0, 20, false, nullptr},
    {2405, 0, 129, true, nullptr},
    {2407, 2, 33, true, nullptr},
    {2409, CCHBaseMaxDev::kMaxDevWide, 1, false, OpenMaxDevScreen},
    {2410, CCHBaseMaxDev::kMaxDevNarrow, 33, false, OpenMaxDevScreen},
    {2411, CCHBaseMaxDev::kSymbolDev, 65, false, OpenMaxDevScreen},
    {2414, 0, 21, false, nullptr},
    {2415, 1, 51, false, nullptr},
    {2416, 2, 22, false, nullptr},
    {2417, 3, 52, false, nullptr},
    {2418, 4, 23, false, nullptr},
    {2419, 5, 24, false, nullptr},
    {2420, 4, 0, false, nullptr},
};

} // namespace

std::span<const AlignmentMenuButton> AlignmentMenuButtons() {
    return kButtons;
}

const AlignmentMenuButton* FindAlignmentMenuButton(int buttonId) {
    for (const AlignmentMenuButton& button : kButtons)
        if (button.buttonId == buttonId)
            return &button;
    return nullptr;
}
