/*
 * Fits a typed channel frequency to the radio's band rules. Both entry functions at the end go
 * through Normalize, which limits the value, moves it up to an allowed step and then tests the
 * band; one of them also hands the band result back. The band test therefore sees the rounded
 * value, and an edge that replaces it is not rounded again. The 406 MHz gap is a separate call
 * that entry does not make.
 */
#include "data/channels/ChannelFrequency.h"

#include "platform/sys/core/MessageBoxService.h"
#include "share/language/Translation.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t kGapLowHz = 406000000;
constexpr std::int64_t kGapHighHz = 406100000;
constexpr std::int64_t kBandEdgeUnitHz = 100000;

struct ChannelStep {
    int stepClass;
    std::int64_t stepHz;
};
// Coarse steps stand before fine ones, so that the <= in RoundToChannelStep gives a tie to the
// finer step; class -1 ends the loop.
constexpr ChannelStep kChannelSteps[] = {{1, 12500}, {1, 10000}, {2, 6250}, {2, 5000},
                                         {4, 2500},  {8, 1250},  {-1, 0}};

void ShowOutOfFrequencyRange() {
    HSMessageBox(LoadTranslatedString(kOutOfFrequencyRangeStringId), "", MB_OK | MB_ICONEXCLAMATION);
}

// Steps 1-3 of frequency entry; false when the band check failed.
bool Normalize(const BandRules& rules, double* frequencyMhz) {
    const double limited = std::clamp(*frequencyMhz, kLowestChannelMhz, kHighestChannelMhz);
    // The cast drops fractions, so a product a hair below a step comes out 1 Hz low, and rounding
    // up restores it.
    const auto hz = static_cast<std::int64_t>(limited * 1000000.0);
    *frequencyMhz = static_cast<double>(RoundToChannelStep(rules, hz)) / 1000000.0;
    return ClampToBandLimits(rules, frequencyMhz) != 0;
}

} // namespace

std::uint32_t ChannelFrequencyHz(double frequencyMhz) {
    return static_cast<std::uint32_t>(std::floor(frequencyMhz * 1000000.0 + 0.5));
}

int ClampToBandLimits(const BandRules& rules, double* frequencyMhz) {
    if (rules.InBand(*frequencyMhz))
        return 1;
    if (rules.keepsToLimits)
        *frequencyMhz =
            10.0 * *frequencyMhz < rules.lowerTenths ? rules.LowerEdgeMhz() : rules.UpperEdgeMhz();
    return 0;
}

// The mask is inverted: ~2 leaves class 2, ~6 leaves 2 and 4, ~14 leaves 2, 4 and 8.
int GetDisallowedStepClasses(const BandRules& rules) {
    if (rules.bandType <= 1)
        return ~2;
    if (rules.bandType == 4)
        return rules.keepsToLimits ? ~6 : ~2;
    return ~14;
}

std::int64_t RoundToChannelStep(const BandRules& rules, std::int64_t frequencyHz) {
    const int disallowed = GetDisallowedStepClasses(rules);
    const ChannelStep* chosen = nullptr;
    std::int64_t smallestMove = 0;
    for (const ChannelStep* row = kChannelSteps; row->stepClass != -1; ++row) {
        if ((row->stepClass & disallowed) != 0)
            continue;
        // A multiple of the step gives a whole step here, not 0, hence the test below. With class
        // 2 alone, 150,001,000 Hz lies 5,250 Hz below a 6.25 kHz step and 4,000 Hz below a 5 kHz
        // step, so it becomes 150,005,000 Hz.
        const std::int64_t move = row->stepHz - frequencyHz % row->stepHz;
        if (move == row->stepHz) {
            chosen = row;
            break;
        }
        if (chosen == nullptr || move <= smallestMove) {
            chosen = row;
            smallestMove = move;
        }
    }
    if (chosen == nullptr || frequencyHz % chosen->stepHz == 0)
        return frequencyHz;
    return (frequencyHz / chosen->stepHz + 1) * chosen->stepHz;
}

bool InFrequencyGap(std::int64_t frequencyHz) {
    return frequencyHz >= kGapLowHz && frequencyHz <= kGapHighHz;
}

std::int64_t AvoidFrequencyGap(const BandRules& rules, std::int64_t frequencyHz) {
    if (!rules.keepsToLimits || !InFrequencyGap(frequencyHz))
        return frequencyHz;
    // The edge counts tenths of a MHz: 4000 gives 400,000,000 Hz.
    return static_cast<std::int64_t>(rules.lowerTenths) * kBandEdgeUnitHz;
}

double NormalizeRxFrequency(const BandRules& rules, int* inBand, double frequencyMhz, int show) {
    *inBand = Normalize(rules, &frequencyMhz) ? 1 : 0;
    if (*inBand == 0 && show != 0)
        ShowOutOfFrequencyRange();
    return frequencyMhz;
}

double NormalizeChannelFrequency(const BandRules& rules, double frequencyMhz, int show) {
    if (!Normalize(rules, &frequencyMhz) && show != 0)
        ShowOutOfFrequencyRange();
    return frequencyMhz;
}
