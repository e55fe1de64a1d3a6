/*
 * Converts channel frequencies to PLL divider settings, a whole number and a signed 18-bit
 * fraction, and back. LoadReference must fill a PllReference from flash before CalcDivider can use
 * it. CalcDivider picks a reference divider through the index in the channel record, splits the
 * target frequency into the two parts, checks them with GetSynthesizedFrequency and stores them in
 * the record. It then refreshes the flag that tells whether the channel's RX and TX frequencies
 * are the same.
 */
#include "data/channels/CalcPLLFrequency.h"

#include "data/channels/ChannelFrequency.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/AreaField.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/FlashAreaFields.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// Reference settings, flash block 0.
constexpr AreaField kInjection = Flash(0, 176).Bit(0);
constexpr AreaField kReferenceKhz = Flash(0, 181).U16();
constexpr ImageFieldDescriptor kDividerByte = {0, 185, 2, 0x0FF0, 0}; // rows of 6 bytes
constexpr std::uint32_t kDividerStride = 6;
constexpr int kStoredDividers = 8;
constexpr int kDividerCount = 16;

// Fields of the flash channel records.
constexpr ImageFieldDescriptor kSameFrequency = {88, 0, 1, 0x10, 0};
constexpr ImageFieldDescriptor kDividerIndex[2] = {{88, 19, 1, 0xF0, 0}, {88, 19, 1, 0x0F, 0}};
constexpr ImageFieldDescriptor kFraction[2] = {{88, 20, 3, 0x3FFFF0, 0}, {88, 26, 3, 0x3FFFF0, 0}};
constexpr ImageFieldDescriptor kInteger[2] = {{88, 23, 3, 0x07FFF0, 0}, {88, 29, 3, 0x07FFF0, 0}};

constexpr double kFractionScale = 262144.0; // 2^18
constexpr std::uint32_t kFractionMask = 0x3FFFF;
constexpr std::uint32_t kFractionSign = 0x20000;
constexpr std::uint32_t kMaxInteger = 32767;
constexpr double kToleranceHz = 100.0;

bool IsDirection(int direction) {
    return direction == kPllRx || direction == kPllTx;
}

// The frequency in whole Hz the divider is computed for. Only a frequency
// in the gap depends on the band rules; on data that lack them it is
// decided on their blank, and the edit is refused as it is judged.
std::int64_t TargetChannelHz(const RadioDataImage* image, double frequencyMhz) {
    const std::int64_t hz = RoundHalfUp(frequencyMhz * 1000000.0);
    if (!InFrequencyGap(hz))
        return hz;
    return AvoidFrequencyGap(DecideBandRules(image), hz);
}

double SignedFraction(std::uint32_t f) {
    // This is an 18-bit two's complement number: 0x3FFFF is 262143 - 262144 = -1, and 0x1FFFF
    // stays 131071.
    const std::uint32_t bits = f & kFractionMask;
    return bits >= kFractionSign ? static_cast<double>(bits) - 2 * static_cast<double>(kFractionSign)
                                 : static_cast<double>(bits);
}

// Scales the rest to 2^18 steps per comparison frequency, with a negative rest as its 18-bit
// complement: a quarter below gives 262144 - 65536 = 196608, which SignedFraction reads as -65536.
std::uint32_t FractionOf(double difference, double comparisonHz) {
    const double part = std::fabs(difference) / comparisonHz * kFractionScale;
    return static_cast<std::uint32_t>(RoundHalfUp(difference >= 0 ? part : kFractionScale - part));
}

std::string MhzText(std::uint32_t hz) {
    char text[32];
    std::snprintf(text, sizeof text, "%.5f", hz / 1000000.0);
    return text;
}

// Comparing the texts at five decimals of a MHz makes frequencies equal that round to the same 10
// Hz step, so 446,000,001 and 446,000,004 Hz count as the same.
void RefreshSameFrequencyFlag(RadioDataImage* image, int channel) {
    const bool same =
        MhzText(GetChannelTxFrequency(image, channel)) == MhzText(GetChannelRxFrequency(image, channel));
    WriteChannelField(kSameFrequency, image, static_cast<std::uint32_t>(channel), same ? 1 : 0);
}

} // namespace

std::int64_t RoundHalfUp(double x) {
    constexpr double kLimit = 9.2e18;
    const double rounded = std::floor(x + 0.5);
    // The limits lie just inside the range of the 64-bit type, so the cast stays defined; the
    // negated test sends NaN to the lower limit.
    if (!(rounded > -kLimit))
        return -static_cast<std::int64_t>(kLimit);
    if (rounded > kLimit)
        return static_cast<std::int64_t>(kLimit);
    return static_cast<std::int64_t>(rounded);
}

std::uint32_t GetPllInjection(const RadioDataImage* image) {
    return ReadAreaField(kInjection, image);
}

std::uint32_t GetPllReferenceKhz(const RadioDataImage* image) {
    return ReadAreaField(kReferenceKhz, image);
}

std::uint32_t GetPllDividerByte(const RadioDataImage* image, int k) {
    if (k < 0 || k >= kStoredDividers)
        return 0;
    return ReadImageField(kDividerByte, image, kDividerStride, static_cast<std::uint32_t>(k));
}

void CalcPLLFrequency::LoadReference(const RadioDataImage* image, PllReference* reference) const {
    reference->injection = static_cast<std::uint8_t>(GetPllInjection(image));
    // The radio keeps the IF as a 32-bit number of Hz; a blank field wraps as it does there.
    reference->ifHz = static_cast<std::int32_t>(GetFlashIfFrequencyKhz(image) * 1000u);
    reference->referenceHz = GetPllReferenceKhz(image) * 1000u;
    // Only 8 dividers are stored; the rest become 1, so a 4-bit index finds an entry whatever its
    // value.
    for (int k = 0; k < kDividerCount; ++k)
        reference->dividers[k] =
            k < kStoredDividers ? static_cast<std::uint8_t>(GetPllDividerByte(image, k)) : 1;
    // Low-side injection turns the IF negative, so later code can add it in both cases. The
    // negation is done unsigned because negating the smallest signed value would overflow.
    if ((reference->injection & 1) == 0)
        reference->ifHz = static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(reference->ifHz));
}

bool CalcPLLFrequency::CalcDivider(RadioDataImage* image, int direction, int channel,
                                   const PllReference& reference, double frequencyMhz) const {
    if (!IsDirection(direction) || !IsChannel(channel))
        return false;
    const std::int64_t hz = TargetChannelHz(image, frequencyMhz);
    const std::uint32_t index =
        ReadChannelField(kDividerIndex[direction], image, static_cast<std::uint32_t>(channel));
    const std::uint8_t divider = reference.dividers[index & 0x0F];
    // Neither a divider nor a comparison frequency of 0 can be divided by; both exits leave the
    // channel record untouched.
    if (divider == 0)
        return false;
    const double comparisonHz = static_cast<double>(reference.referenceHz) / divider;
    if (comparisonHz == 0)
        return false;

    const double target = static_cast<double>(hz) + (direction == kPllRx ? reference.ifHz : 0);
    const double ratio = target / comparisonHz;
    // A target of 450 MHz at a comparison frequency of 16 MHz gives 28.125, so n is 28 and the
    // rest of 2 MHz becomes f = 32768. A result just below 0 wraps to a large n and is caught by
    // the test against kMaxInteger.
    const auto n = static_cast<std::uint32_t>(RoundHalfUp(ratio));
    const double difference = target - static_cast<double>(n) * comparisonHz;
    PllDivider result{n, FractionOf(difference, comparisonHz)};

    bool stored = true;
    if (n > kMaxInteger) {
        // Past the range the pair is pinned to its end: 32767 with the largest positive fraction,
        // or 0 with the most negative one.
        result = ratio >= 0 ? PllDivider{kMaxInteger, kFractionSign - 1} : PllDivider{0, kFractionSign};
        StorePllDivider(direction, channel, image, result);
    } else {
        const double synthesized = GetSynthesizedFrequency(result, reference, direction, comparisonHz);
        // Rounding f moves the frequency, so the pair is converted back and stored only when it
        // lands within 100 Hz of the wanted one; otherwise the old divider stays.
        stored = std::fabs(synthesized * 1000000.0 - static_cast<double>(hz)) <= kToleranceHz;
        if (stored)
            StorePllDivider(direction, channel, image, result);
    }
    RefreshSameFrequencyFlag(image, channel);
    return stored;
}

double CalcPLLFrequency::GetSynthesizedFrequency(const PllDivider& divider, const PllReference& reference,
                                                 int direction, double comparisonHz) const {
    if (!IsDirection(direction))
        return 0;
    // This reverses the split in CalcDivider: n = 28 and f = 32768 at 16 MHz give 448 + 2 = 450
    // MHz, less the IF for RX.
    double hz = SignedFraction(divider.f) * comparisonHz / kFractionScale + divider.n * comparisonHz;
    if (direction == kPllRx)
        hz -= reference.ifHz;
    return hz / 1000000.0;
}

void StorePllDivider(int direction, int channel, RadioDataImage* image, const PllDivider& divider) {
    if (!IsDirection(direction) || !IsChannel(channel))
        return;
    const auto row = static_cast<std::uint32_t>(channel);
    WriteChannelField(kInteger[direction], image, row, divider.n);
    WriteChannelField(kFraction[direction], image, row, divider.f);
}

PllDivider ReadPllDivider(int direction, int channel, const RadioDataImage* image) {
    if (!IsDirection(direction) || !IsChannel(channel))
        return {};
    const auto row = static_cast<std::uint32_t>(channel);
    return {ReadChannelField(kInteger[direction], image, row),
            ReadChannelField(kFraction[direction], image, row)};
}

bool GetSameFrequencyFlag(const RadioDataImage* image, int channel) {
    return IsChannel(channel) &&
           ReadChannelField(kSameFrequency, image, static_cast<std::uint32_t>(channel)) != 0;
}
