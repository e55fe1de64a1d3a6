/*
 * Computes tuning values for each channel from curves of 16 points and writes them into the
 * channel records. A recompute creates one pass object, which reads the point frequencies once and
 * builds each kind's curve on first use. Every value then takes the same path: the channel's
 * frequency is looked up on the curve, limited to 0-255 and handed to the kind's writer. The
 * channel's bandwidth and sub-audio type choose which kinds apply.
 */
#include "alignment/points/ChannelTuningCalculation.h"

#include "data/alignment/ChannelTuning.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/FlashAreaFields.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr int kChannels = 1024;
constexpr int kFirstRxKind = 15;
constexpr int kLastRxKind = 18;
// Kind 18 is in both ranges: it follows the RX frequency and also takes steps instead of a line.
constexpr int kFirstStepKind = 18;
constexpr int kLastKind = 19;
// Brings point frequencies to the unit of the channel frequencies: a point of 1360 (136.0 MHz)
// becomes 1360000.
constexpr std::uint32_t kPointUnitsPer100Hz = 1000; // a point frequency of 100 kHz units

// Deviation per bandwidth code: codes 0 and 1 wide, 2 and 3 narrow.
constexpr int kDeviationKind[4] = {6, 6, 7, 7};
constexpr double kDeviationFactor[4] = {1.0, 0.8, 1.0, 0.5};

bool IsNarrow(std::uint32_t bandwidth) {
    return bandwidth >= 2;
}

// One kind's 16 points in 100 Hz units with their values, read once for all
// channels.
struct TuningCurve {
    int kind = 0;
    std::array<double, kTuningPoints> frequency{};
    std::array<double, kTuningPoints> value{};

    TuningCurve(int kindNumber, const std::array<std::uint32_t, kTuningPoints>& pointFrequencies,
                const RadioDataImage* image)
        : kind(kindNumber) {
        const std::array<std::uint32_t, kTuningPoints> values = GetPointValues(kind, image);
        for (int i = 0; i < kTuningPoints; ++i) {
            frequency[static_cast<std::size_t>(i)] =
                pointFrequencies[static_cast<std::size_t>(i)] * 1.0 * kPointUnitsPer100Hz;
            value[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(i)];
        }
    }

    // f in 100 Hz units.
    int At(double f) const {
        // Outside the points the curve is flat: the first value holds below the first point, and
        // the last value from the last point upwards.
        double result = 0;
        if (f < frequency[0]) {
            result = value[0];
        } else if (f >= frequency[kTuningPoints - 1]) {
            result = value[kTuningPoints - 1];
        } else {
            // Point frequencies that do not ascend may match more than once:
            // the last match counts.
            for (std::size_t i = 0; i + 1 < kTuningPoints; ++i) {
                // The interval includes its lower end and excludes its upper one. A match
                // therefore means frequency[i + 1] is greater than frequency[i], so the division
                // below cannot be by zero.
                if (frequency[i] > f || f >= frequency[i + 1])
                    continue;
                // Adding 0.5 before floor rounds to the nearest integer. With values 100 and 111
                // and f a quarter of the way along, the line gives 102.75 and the result is 103. A
                // step kind gives 100 there.
                result = kind >= kFirstStepKind
                             ? value[i]
                             : std::floor((f - frequency[i]) / (frequency[i + 1] - frequency[i]) *
                                              (value[i + 1] - value[i]) +
                                          value[i] + 0.5);
            }
        }
        return static_cast<int>(std::clamp(result, 0.0, 255.0));
    }
};

// The channel's frequency in 100 Hz units, as the interpolation takes it.
double ChannelFrequency(const RadioDataImage* image, int channel, int kind) {
    const DirectField& field =
        kind >= kFirstRxKind && kind <= kLastRxKind ? kField_ChannelRxFrequency : kField_ChannelTxFrequency;
    const double mhz =
        ReadStoredField(field, image->bytes, static_cast<std::uint32_t>(channel)) / 1'000'000.0;
    // Rounds to the nearest 100 Hz: 136012530 Hz is 1360125.3 units and becomes 1360125.
    return std::floor(mhz * 10'000 + 0.5);
}

void WriteChannelValue(RadioDataImage* image, int kind, int channel, std::uint32_t value) {
    // Kinds 1-4 have their own writer table, which starts at kind 1, hence the index kind - 1.
    // Kind 0 holds the point frequencies and must not be passed here.
    const RowFieldSetter write =
        kind <= 4 ? ChannelTuningRecordWriters[kind - 1] : ChannelTuningKinds[kind].writeRecord;
    write(image, channel, value);
}

// Keeps the point data of one recompute. Curves are snapshots, so a change to the image's points
// after a curve is built does not reach it; use a new pass for new point data.
class ChannelTuningPass {
public:
    explicit ChannelTuningPass(RadioDataImage* image)
        : m_image(image), m_frequencies(GetPointValues(0, image)) {}

    // The kind's value of the channel, from the kind's curve (read once).
    int Value(int kind, int channel) {
        auto& curve = m_curves[static_cast<std::size_t>(kind)];
        // Building the curve only once spares reading the 16 points again for each of the 1024
        // channels.
        if (!curve)
            curve.emplace(kind, m_frequencies, m_image);
        return curve->At(ChannelFrequency(m_image, channel, kind));
    }
    void Write(int kind, int channel, int value) {
        WriteChannelValue(m_image, kind, channel, static_cast<std::uint32_t>(value));
    }
    void Store(int kind, int channel) { Write(kind, channel, Value(kind, channel)); }
    std::uint32_t Bandwidth(int channel) const {
        return ReadStoredField(kField_ChannelWn, m_image->bytes, static_cast<std::uint32_t>(channel));
    }
    std::uint32_t SubAudioType(int channel) const {
        return ReadStoredField(kField_ChannelSubAudioEncType, m_image->bytes,
                               static_cast<std::uint32_t>(channel));
    }

private:
    RadioDataImage* m_image;
    std::array<std::uint32_t, kTuningPoints> m_frequencies;
    std::array<std::optional<TuningCurve>, kLastKind + 1> m_curves;
};

} // namespace

std::array<std::uint32_t, kTuningPoints> GetPointValues(int kind, const RadioDataImage* image) {
    std::array<std::uint32_t, kTuningPoints> values{};
    // A kind outside the table gives 16 zeros rather than an error.
    if (kind < 0 || kind >= kChannelTuningKindCount)
        return values;
    for (int i = 0; i < kTuningPoints; ++i)
        values[static_cast<std::size_t>(i)] = ChannelTuningKinds[kind].getPoint(image, i);
    return values;
}

int InterpolateChannelValue(int kind, int channel, const RadioDataImage* image) {
    if (kind < 1 || kind > kLastKind)
        return -1;
    // Builds a fresh curve on each call, so it sees the image's current points, unlike a pass that
    // has already cached them.
    const TuningCurve curve(kind, GetPointValues(0, image), image);
    return curve.At(ChannelFrequency(image, channel, kind));
}

bool RecomputeChannelTuning(RadioDataImage* image) {
    ChannelTuningPass pass(image);
    for (int channel = 0; channel < kChannels; ++channel)
        for (int kind = 1; kind <= 4; ++kind)
            pass.Store(kind, channel);
    for (int channel = 0; channel < kChannels; ++channel) {
        const std::uint32_t bandwidth = pass.Bandwidth(channel);
        // The bandwidth code indexes both four-entry deviation tables, so it must be 0-3.
        const int kind = kDeviationKind[bandwidth];
        // The factor is applied after the curve's rounding and the cast drops the fraction: with
        // code 3, a kind 7 value of 181 becomes 90.5 and is stored as 90.
        pass.Write(kind, channel, static_cast<int>(pass.Value(kind, channel) * kDeviationFactor[bandwidth]));
    }
    for (int channel = 0; channel < kChannels; ++channel)
        pass.Store(IsNarrow(pass.Bandwidth(channel)) ? 9 : 8, channel);
    for (int channel = 0; channel < kChannels; ++channel) {
        const std::uint32_t type = pass.SubAudioType(channel);
        // For type 0 nothing is written, so whatever the record held for kinds 10-13 stays.
        if (type == 0)
            continue;
        const bool narrow = IsNarrow(pass.Bandwidth(channel));
        // Type 1 takes kind 10 (wide) or 11 (narrow); every other nonzero type takes 12 or 13.
        pass.Store(type == 1 ? (narrow ? 11 : 10) : (narrow ? 13 : 12), channel);
    }
    for (int channel = 0; channel < kChannels; ++channel)
        for (int kind : {16, 17, 14, 15, 18, 19})
            pass.Store(kind, channel);
    return true;
}

void InstallChannelTuningRecompute() {
    SetChannelTuningRecompute(RecomputeChannelTuning);
}
