/*
 * Adjusts an image's channels and band edge after a model change. ApplyModelChangeFixups narrows
 * the channels first, so that the scratch copy, the PLL data and the tuning are made from the
 * narrowed records. LimitBandUpperEdge is separate and touches the maximum frequency alone.
 */
#include "data/radio/ModelChangeFixups.h"

#include "data/alignment/ChannelTuning.h"
#include "data/channels/ChannelPll.h"
#include "data/channels/ChannelRecord.h"
#include "data/channels/NarrowbandRule.h"
#include "data/fields/AreaField.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioImageHolder.h"

#include <cstring>

namespace {

constexpr std::uint16_t kRadioInfoId = 5;
constexpr std::uint32_t kLimitedEdges[] = {5200, 5270};
constexpr std::uint32_t kBandEdgeLimit = 5120;
constexpr AreaField kSkipNarrowbandPass = Flash(1, 5);
// The channel records of the flash area, flash blocks 88-215.
constexpr std::size_t kFlashChannelStart = 49152;
constexpr std::size_t kFlashChannelEnd = 114688;

bool HasWideChannelInRange(const RadioDataImage* image, int count) {
    for (int channel = 0; channel < count; ++channel) {
        if (IsChannelWideInNarrowbandRange(image, channel))
            return true;
    }
    return false;
}

void NarrowWideChannels(RadioDataImage* image) {
    if (ReadAreaField(kSkipNarrowbandPass, image) != 0 || !IsNarrowbandRuleYear())
        return;
    const int count = ChannelSlotCount(image);
    // A first pass without writes, so the caution appears once, before the first change, and not
    // at all when no channel is affected.
    if (!HasWideChannelInRange(image, count))
        return;
    ShowNarrowbandCaution();
    for (int channel = 0; channel < count; ++channel) {
        if (!IsChannelWideInNarrowbandRange(image, channel))
            continue;
        const auto row = static_cast<std::uint32_t>(channel);
        WriteStoredField(kField_ChannelTxSpl, image->bytes, 0, row);
        WriteStoredField(kField_ChannelWn, image->bytes, kBandwidthNarrow, row);
    }
}

} // namespace

void LimitBandUpperEdge(RadioDataImage* image) {
    if (!IsHomeMarketData(image) || !image->Holds(kRadioInfoId))
        return;
    const std::uint32_t edge = GetRadioInfoMaxFrequency(image);
    // Either listed edge becomes 5120 and other values stay. As edge is read once, at most one
    // write happens.
    for (std::uint32_t limited : kLimitedEdges) {
        if (edge == limited)
            SetRadioInfoMaxFrequency(image, kBandEdgeLimit);
    }
}

bool ApplyModelChangeFixups(RadioDataImage* image, const RadioDataImage* reference) {
    NarrowWideChannels(image);
    RadioImageHolder scratch;
    // The scratch image is the reference with this image's own channel records, bytes 49152 to
    // 114687, laid over it. The reference itself stays unchanged.
    std::memcpy(scratch.Image()->bytes, reference->bytes, RadioDataImage::kSize);
    std::memcpy(scratch.Image()->bytes + kFlashChannelStart, image->bytes + kFlashChannelStart,
                kFlashChannelEnd - kFlashChannelStart);
    UpdateChannelPllData(image, scratch.Image());
    // The result reports the tuning step alone; the narrowing and PLL changes remain in the image
    // even when it is false.
    return CalcChannelTuningAll(image);
}
