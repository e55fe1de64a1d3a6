#include "data/channels/ChannelFrequency.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "platform/sys/core/MessageBoxService.h"
#include "share/language/Translation.h"

#include <algorithm>

namespace {

constexpr std::size_t kDestinationOffset = 119240;

struct ChannelStep {
    int stepClass;
    std::int64_t stepHz;
};
constexpr ChannelStep kChannelSteps[] = {{1, 12500}, {1, 10000}, {2, 6250}, {2, 5000},
                                         {4, 2500},  {8, 1250},  {-1, 0}};

void ShowOutOfFrequencyRange() {
    HSMessageBox(LoadTranslatedString(kOutOfFrequencyRangeStringId), "", MB_OK | MB_ICONEXCLAMATION);
}

// Steps 1-3 of frequency entry; false when the band check failed.
bool Normalize(const ChannelDATA& row, double* frequencyMhz) {
    const double limited = std::clamp(*frequencyMhz, kLowestChannelMhz, kHighestChannelMhz);
    const auto hz = static_cast<std::int64_t>(limited * 1000000.0);
    *frequencyMhz = static_cast<double>(RoundToChannelStep(row.Image(), hz)) / 1000000.0;
    return ClampToBandLimits(row, frequencyMhz) != 0;
}

} // namespace

int ClampToBandLimits(const ChannelDATA& row, double* frequencyMhz) {
    const RadioDataImage* image = row.Image();
    const double lower = GetRadioInfoMinFrequency(image);
    const double upper = GetRadioInfoMaxFrequency(image);
    const double tenths = 10.0 * *frequencyMhz;
    if (lower <= tenths && tenths <= upper)
        return 1;
    if (image->bytes[kDestinationOffset] == 0)
        *frequencyMhz = (tenths < lower ? lower : upper) / 10.0;
    return 0;
}

int GetDisallowedStepClasses(const RadioDataImage* image) {
    const bool homeMarket = image->bytes[kDestinationOffset] == 0;
    const std::uint32_t bandType = GetRadioInfoBandType(image);
    if (bandType <= 1)
        return ~2;
    if (bandType == 4)
        return homeMarket ? ~6 : ~2;
    return ~14;
}

std::int64_t RoundToChannelStep(const RadioDataImage* image, std::int64_t frequencyHz) {
    const int disallowed = GetDisallowedStepClasses(image);
    const ChannelStep* chosen = nullptr;
    std::int64_t smallestMove = 0;
    for (const ChannelStep* row = kChannelSteps; row->stepClass != -1; ++row) {
        if ((row->stepClass & disallowed) != 0)
            continue;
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

double NormalizeRxFrequency(const ChannelDATA& row, int* inBand, double frequencyMhz, int show) {
    *inBand = Normalize(row, &frequencyMhz) ? 1 : 0;
    if (*inBand == 0 && show != 0)
        ShowOutOfFrequencyRange();
    return frequencyMhz;
}

double NormalizeChannelFrequency(const ChannelDATA& row, double frequencyMhz, int show) {
    if (!Normalize(row, &frequencyMhz) && show != 0)
        ShowOutOfFrequencyRange();
    return frequencyMhz;
}
