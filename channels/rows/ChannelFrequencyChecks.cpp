/*
 * Reads a channel's stored frequencies as MHz and runs the two steps that follow a frequency
 * change. The divider step comes first; its result is kept while the clock-shift step runs and is
 * then returned.
 */
#include "channels/rows/ChannelFrequencyChecks.h"

#include "data/channels/CalcClockShift.h"
#include "data/channels/CalcPLLFrequency.h"
#include "data/fields/settings/ChannelRecordFields.h"

namespace {

constexpr double kHzPerMhz = 1000000.0;

bool StoreDivider(RadioDataImage* image, int direction, int channel, double frequencyMhz) {
    CalcPLLFrequency calculator;
    PllReference reference;
    // The reference is loaded from the image on each call, so a change to it counts from the next
    // check on.
    calculator.LoadReference(image, &reference);
    return calculator.CalcDivider(image, direction, channel, reference, frequencyMhz);
}

} // namespace

double GetChannelTxFreqMHz(const RadioDataImage* image, int channel) {
    // The double divisor keeps the fraction: 145500000 reads 145.5.
    return ReadStoredField(kField_ChannelTxFrequency, image->bytes, static_cast<std::uint32_t>(channel)) /
           kHzPerMhz;
}

double GetChannelRxFreqMHz(const RadioDataImage* image, int channel) {
    return ReadStoredField(kField_ChannelRxFrequency, image->bytes, static_cast<std::uint32_t>(channel)) /
           kHzPerMhz;
}

bool CheckChannelTxFrequency(RadioDataImage* image, int channel, double frequencyMhz) {
    const bool stored = StoreDivider(image, kPllTx, channel, frequencyMhz);
    // TX and RX have different clock-shift calls, so the two checks cannot swap them.
    CalcClockShift(image).SetBaudClockShiftBit(channel);
    return stored;
}

bool CheckChannelRxFrequency(RadioDataImage* image, int channel, double frequencyMhz) {
    const bool stored = StoreDivider(image, kPllRx, channel, frequencyMhz);
    CalcClockShift(image).SetClockShiftBit(channel);
    return stored;
}
