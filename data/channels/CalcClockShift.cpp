/*
 * Decides per channel whether a frequency falls so close to a clock harmonic that its shift flag
 * must be set. Each setter measures the distance with GetHarmonicPpm, tests it against a window
 * read from flash and writes the flag as 1 or 0, so an old flag is cleared too. The channel
 * frequencies and the flash settings must therefore be in the image before the call.
 */
#include "data/channels/CalcClockShift.h"

#include "data/channels/CalcPLLFrequency.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/AreaField.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/FlashAreaFields.h"

#include <climits>
#include <cmath>

namespace {

constexpr AreaField kDspClock = Flash(3, 646).U32();
constexpr std::uint32_t kBlankClock = 0xFFFFFFFF;
constexpr std::uint32_t kDefaultDspClockHz = 7372800;
constexpr double kBaudClockHz = 115200.0;

struct ShiftWindow {
    AreaField upper;
    AreaField lower;
};
constexpr ShiftWindow kRxWindow = {Flash(1, 165), Flash(1, 166)};
constexpr ShiftWindow kTxWindow = {Flash(1, 167), Flash(1, 168)};

int WindowBound(const RadioDataImage* image, const AreaField& field) {
    const std::uint32_t value = ReadAreaField(field, image);
    // A blank byte closes its side of the window; a byte of 5 opens it to 50 ppm.
    return value == 0xFF ? 0 : 10 * static_cast<int>(value);
}

bool InWindow(const RadioDataImage* image, const ShiftWindow& window, int ppm) {
    const int lower = -WindowBound(image, window.lower);
    const int upper = WindowBound(image, window.upper);
    // Both ends are excluded, so two bounds of 0 match nothing, not even an exact harmonic.
    return lower < ppm && ppm < upper;
}

} // namespace

void CalcClockShift::SetClockShiftBit(int channel) {
    if (!IsChannel(channel))
        return;
    const double clock = GetReferenceClock(m_image);
    const int direct = GetHarmonicPpm(GetChannelRxFrequency(m_image, channel), clock);
    const int image = GetHarmonicPpm(static_cast<double>(GetImageFrequency(m_image, channel)), clock);
    const bool shift = InWindow(m_image, kRxWindow, direct) || InWindow(m_image, kRxWindow, image);
    WriteStoredField(kField_ChannelClockShiftRx, m_image->bytes, shift ? 1 : 0,
                     static_cast<std::uint32_t>(channel));
}

void CalcClockShift::SetBaudClockShiftBit(int channel) {
    if (!IsChannel(channel))
        return;
    const int ppm = GetHarmonicPpm(GetChannelTxFrequency(m_image, channel), kBaudClockHz);
    const bool shift = InWindow(m_image, kTxWindow, ppm);
    WriteStoredField(kField_ChannelClockShiftTx, m_image->bytes, shift ? 1 : 0,
                     static_cast<std::uint32_t>(channel));
}

int GetHarmonicPpm(double frequencyHz, double clockHz) {
    // The negated tests also catch NaN.
    if (!(frequencyHz > 0) || !(clockHz > 0))
        return INT_MAX;
    // For 460,810,000 Hz and a 115,200 Hz clock the nearest harmonic is the 4000th, 460,800,000
    // Hz, which gives -21.7 and rounds to -22 ppm. Below half the clock the harmonic is 0 and the
    // result -1,000,000 ppm.
    const double harmonic = std::floor(frequencyHz / clockHz + 0.5);
    return static_cast<int>(std::floor((harmonic * clockHz / frequencyHz - 1.0) * 1000000.0 + 0.5));
}

std::int64_t GetImageFrequency(const RadioDataImage* image, int channel) {
    const std::int64_t rx = GetChannelRxFrequency(image, channel);
    const std::int64_t twiceIf = 2 * static_cast<std::int64_t>(GetFlashIfFrequencyKhz(image)) * 1000;
    return GetPllInjection(image) != 0 ? rx + twiceIf : rx - twiceIf;
}

std::uint32_t GetDspReferenceClock(const RadioDataImage* image) {
    const std::uint32_t clock = ReadAreaField(kDspClock, image);
    return clock == kBlankClock ? kDefaultDspClockHz : clock;
}

std::uint32_t GetReferenceClock(const RadioDataImage* image) {
    // The default of 7,372,800 Hz becomes 3,686,400 Hz.
    return GetDspReferenceClock(image) >> 1;
}
