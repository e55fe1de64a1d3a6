/*
 * Turns what the user types for a channel's frequencies and sub-audio into record values, and
 * record values back into text. A frequency passes through ParseInfoFrequency, then
 * EnterInfoFrequency, and the resulting Hz goes to one of the store functions. Storing a receive
 * frequency also derives and stores the transmit one, so both paths end in the same narrowband
 * rule.
 */
#include "channels/info/ChannelInfoEntry.h"

#include "channels/cells/ChannelCellFormats.h"
#include "channels/options/ChannelRadioOptionTables.h"
#include "data/channels/ChannelFrequency.h"
#include "data/channels/ChannelRecord.h"
#include "data/channels/NarrowbandRule.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "platform/sys/core/TextUtil.h"
#include "share/program/DefaultSplit.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr std::size_t kEncoderCodeByte = 24;
constexpr std::size_t kDecoderCodeByte = 26;
constexpr std::uint32_t kDcsInverted = 4;
constexpr std::uint32_t kDcsNormal = 2;

// Limit, channel step and band of a value in MHz, as the channel grid
// enters it.
std::uint32_t EnteredHz(const BandRules& rules, double mhz, bool* inBand) {
    int held = 1;
    const double entered = NormalizeRxFrequency(rules, &held, mhz, 0);
    *inBand = held != 0;
    return ChannelFrequencyHz(entered);
}

void ApplyNarrowbandRule(RadioDataImage* image, int channel) {
    if (IsNarrowbandRuleExempt(image, channel))
        return;
    SetChannelWn(image, channel, kBandwidthNarrow);
    SetChannelTxSpl(image, channel, 0);
}

} // namespace

// Accepts a comma as the decimal point and requires the whole text to be one number: "446,5" gives
// 446.5, while "1,234.5" becomes "1.234.5", stops at the second point and is refused. Exponents
// are refused too. Band limits are not checked here.
std::optional<double> ParseInfoFrequency(const std::string& text) {
    std::string number = TrimBlanks(text);
    std::replace(number.begin(), number.end(), ',', '.');
    double mhz = 0.0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, mhz, std::chars_format::fixed);
    if (number.empty() || error != std::errc() || stop != end || !std::isfinite(mhz))
        return std::nullopt;
    return mhz;
}

InfoFrequencyEntry EnterInfoFrequency(const BandRules& rules, double mhz) {
    InfoFrequencyEntry entry;
    // The flag tells whether the value held before the gap step; a frequency comes back either
    // way, so callers must look at inBand.
    entry.hz = static_cast<std::uint32_t>(AvoidFrequencyGap(rules, EnteredHz(rules, mhz, &entry.inBand)));
    return entry;
}

void StoreInfoRxFrequency(RadioDataImage* image, const BandRules& rules, int channel, std::uint32_t hz) {
    SetChannelRxFrequency(image, channel, hz);
    UpdateChannelIntAfShift(image, channel, hz);
    // The default split counts tenths of a MHz: 440000000 Hz with a split of 50 gives 445.0 MHz.
    // Any earlier transmit frequency and transmit inhibit are overwritten.
    const double txMhz = hz / 1000000.0 + LoadDefaultSplit() / 10.0;
    bool inBand = true;
    StoreInfoTxFrequency(image, channel, EnteredHz(rules, txMhz, &inBand));
}

void StoreInfoTxFrequency(RadioDataImage* image, int channel, std::uint32_t hz) {
    SetChannelTxFrequency(image, channel, hz);
    SetChannelTxInhibit(image, channel, 0);
    // Runs after the new frequency is in the record, since the rule judges the channel from the
    // image.
    ApplyNarrowbandRule(image, channel);
}

std::string InfoFrequencyText(std::uint32_t hz) {
    return FormatString("%.5f", hz / 1000000.0);
}

std::string InfoSubAudioText(const RadioDataImage* image, int channel, bool decoder) {
    const ChannelRecord* record = GetChannelRecord(image, channel);
    if (record == nullptr)
        return {};
    const std::uint32_t word2 = record->bytes[8] | (record->bytes[9] << 8);
    // Byte 9 holds both types: 0x11 gives encoder type 1 (bits 8-9) and decoder type 4 (bits
    // 10-12).
    const std::uint32_t type = decoder ? (word2 >> 10) & 7 : (word2 >> 8) & 3;
    const std::size_t at = decoder ? kDecoderCodeByte : kEncoderCodeByte;
    const std::uint32_t code = record->bytes[at] | (record->bytes[at + 1] << 8);
    const OptionTable& prefixes = SubAudioTypeOptions();
    if (type == 0 || type > 4)
        return type == 0 ? prefixes[0].label : std::string();
    const std::string prefix = GetOptionLabel(prefixes.data(), type == 1 ? 1 : 2);
    return prefix + SubAudioCodeText(type, code);
}

void StoreInfoSubAudioText(RadioDataImage* image, int channel, bool decoder, const std::string& text) {
    const SubAudioSetting setting = ParseSubAudioText(text, decoder);
    if (decoder) {
        SetChannelSubAudioDecType(image, channel, setting.type);
        SetChannelSubAudioDec(image, channel, setting.code);
        return;
    }
    // The encoder's type is read back through two bits, where 4 would come out as 0, meaning none,
    // so the inverted type is stored as 2.
    SetChannelSubAudioEncType(image, channel, setting.type == kDcsInverted ? kDcsNormal : setting.type);
    SetChannelSubAudioEnc(image, channel, setting.code);
}
