/*
 * Decides whether a channel's bandwidth must be narrow and applies that on two paths. An edit goes
 * through SetChannelBandwidth, which may replace the requested code before storing it; a whole
 * image goes through CheckNarrowbandRule, which only warns. Both ask IsNarrowbandRuleExempt, so
 * the year, frequency and destination tests stay the same for both. No state is kept between
 * calls: the clock and the image are read afresh.
 */
#include "data/channels/NarrowbandRule.h"

#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/radio/RadioBand.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/MessageBoxService.h"
#include "platform/sys/devices/WallClock.h"
#include "share/language/Translation.h"

namespace {

struct NarrowbandRange {
    double lowerMhz;
    double upperMhz;
};
constexpr NarrowbandRange kNarrowbandRanges[] = {{150.0, 174.0}, {421.0, 470.0}};

constexpr std::uint16_t kRadioInfoId = 5;
constexpr std::uint8_t kHomeMarket = 0;
constexpr int kFirstRuleYear = 2011;

std::uint32_t Bandwidth(const RadioDataImage* image, int channel) {
    return ReadStoredField(kField_ChannelWn, image->bytes, static_cast<std::uint32_t>(channel));
}

bool IsWide(std::uint32_t bandwidth) {
    // Code 3 is neither wide nor narrow, so a change to or from 3 leaves TX SPL alone in
    // SetChannelBandwidth.
    return bandwidth <= 1;
}

} // namespace

bool IsNarrowbandRuleYear() {
    std::tm local{};
    // tm_year counts from 1900, so 2011 is held as 111. A failed conversion ends the test before
    // local is looked at.
    return ToLocalTime(CurrentTime(), local) && local.tm_year + 1900 >= kFirstRuleYear;
}

bool IsInNarrowbandRange(std::uint64_t frequencyHz) {
    for (const NarrowbandRange& range : kNarrowbandRanges) {
        // Compared in whole hertz: 174.0 becomes 174000000, which is inside, while 174000001 is
        // outside.
        const auto lower = static_cast<std::uint64_t>(range.lowerMhz * 1000000.0);
        const auto upper = static_cast<std::uint64_t>(range.upperMhz * 1000000.0);
        if (lower <= frequencyHz && frequencyHz <= upper)
            return true;
    }
    return false;
}

bool IsHomeMarketData(const RadioDataImage* image) {
    return GetDestinationCode(image) == kHomeMarket;
}

int NarrowbandRuleChannelCount(const RadioDataImage* image) {
    return image->Holds(kRadioInfoId) ? ChannelSlotCount(image) : 0;
}

bool IsChannelInNarrowbandRange(const RadioDataImage* image, int channel) {
    // Callers rely on this test before they read the bandwidth: a true result means the channel's
    // record and field row are held.
    if (GetChannelRecord(image, channel) == nullptr ||
        !HoldsFieldRow(image, kField_ChannelWn, static_cast<std::uint32_t>(channel)))
        return false;
    return IsInNarrowbandRange(GetChannelTxFrequency(image, channel));
}

bool IsChannelWideInNarrowbandRange(const RadioDataImage* image, int channel) {
    return IsChannelInNarrowbandRange(image, channel) && IsWide(Bandwidth(image, channel));
}

// The destination is read last, only where it decides: an edit reads it, and
// is judged by it, only for a channel the rule could reach.
bool IsNarrowbandRuleExempt(const RadioDataImage* image, int channel) {
    return !IsNarrowbandRuleYear() || !IsChannelInNarrowbandRange(image, channel) || !IsHomeMarketData(image);
}

void SetChannelBandwidth(RadioDataImage* image, int channel, std::uint32_t bandwidth) {
    if (GetChannelRecord(image, channel) == nullptr)
        return;
    const auto row = static_cast<std::uint32_t>(channel);
    // Read before the write below, because TX SPL follows the change from old to new.
    const std::uint32_t old = Bandwidth(image, channel);
    std::uint32_t value = bandwidth;
    // Under the rule a request for 0 is stored as 2; for an exempt channel a request for 7 is
    // stored as 0, which is wide.
    if (!IsNarrowbandRuleExempt(image, channel))
        value = kBandwidthNarrow;
    else if (value > 3)
        value = 0;
    WriteStoredField(kField_ChannelWn, image->bytes, value, row);
    // Wide to wide (0 to 1) or narrow to narrow matches neither branch, so the TX SPL already
    // stored survives.
    if (value == kBandwidthNarrow && IsWide(old))
        WriteStoredField(kField_ChannelTxSpl, image->bytes, 0, row);
    else if (IsWide(value) && old == kBandwidthNarrow)
        WriteStoredField(kField_ChannelTxSpl, image->bytes, 1, row);
}

void CheckNarrowbandRule(const RadioDataImage* image) {
    const int count = NarrowbandRuleChannelCount(image);
    for (int channel = 0; channel < count; ++channel) {
        if (IsNarrowbandRuleExempt(image, channel))
            continue;
        // Returning at the first hit keeps it to one message however many channels are affected.
        if (IsWide(Bandwidth(image, channel))) {
            ShowNarrowbandCaution();
            return;
        }
    }
}

void ShowNarrowbandCaution() {
    HSMessageBox(LoadTranslatedString(kNarrowbandCautionStringId), "", MB_OK);
}
