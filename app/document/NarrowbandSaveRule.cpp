/*
 * Narrows the wide channels of an image about to be saved. Two passes run over the same channels:
 * the first only looks, so that an image without such a channel is left untouched and brings up no
 * caution, and the second rewrites the two fields of each channel found.
 */
#include "app/document/NarrowbandSaveRule.h"

#include "data/channels/NarrowbandRule.h"
#include "data/fields/DirectField.h"
#include "data/fields/settings/ChannelRecordFields.h"

namespace {

bool RuleApplies(const RadioDataImage* image) {
    return IsHomeMarketData(image) && IsNarrowbandRuleYear() && NarrowbandRuleChannelCount(image) > 0;
}

bool HasWideChannelInRange(const RadioDataImage* image, int count) {
    for (int channel = 0; channel < count; ++channel)
        if (IsChannelWideInNarrowbandRange(image, channel))
            return true;
    return false;
}

} // namespace

// Changes the image in place, so it has to run before the image is written out.
bool ApplyNarrowbandRuleOnSave(RadioDataImage* image) {
    if (!RuleApplies(image))
        return false;
    const int count = NarrowbandRuleChannelCount(image);
    if (!HasWideChannelInRange(image, count))
        return false;
    ShowNarrowbandCaution();
    for (int channel = 0; channel < count; ++channel) {
        if (!IsChannelWideInNarrowbandRange(image, channel))
            continue;
        const auto row = static_cast<std::uint32_t>(channel);
        WriteStoredField(kField_ChannelWn, image->bytes, kBandwidthNarrow, row);
        WriteStoredField(kField_ChannelTxSpl, image->bytes, 0, row);
    }
    return true;
}
