#include "alignment/AlignmentMenuButtons.h"

#include "alignment/CCHBaseMaxDev.h"

namespace {

// Frequency; TX power high and low; maximum and symbol deviation; CTCSS,
// DCS, DTMF and MSK deviation; sequential tone. The menu's hidden buttons
// (2412, 2413, 2422-2424) have no screen.
constexpr AlignmentMenuButton kButtons[] = {
    {2404, 0, 20, nullptr},
    {2405, 0, 129, nullptr},
    {2407, 2, 33, nullptr},
    {2409, CCHBaseMaxDev::kMaxDevWide, 1, OpenMaxDevScreen},
    {2410, CCHBaseMaxDev::kMaxDevNarrow, 33, OpenMaxDevScreen},
    {2411, CCHBaseMaxDev::kSymbolDev, 65, OpenMaxDevScreen},
    {2414, 0, 21, nullptr},
    {2415, 1, 51, nullptr},
    {2416, 2, 22, nullptr},
    {2417, 3, 52, nullptr},
    {2418, 4, 23, nullptr},
    {2419, 5, 24, nullptr},
    {2420, 4, 0, nullptr},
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
