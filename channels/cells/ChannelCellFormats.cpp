#include "channels/cells/ChannelCellFormats.h"

#include "channels/options/ChannelRadioOptionTables.h"
#include "data/channels/CalcPLLFrequency.h"
#include "data/channels/ChannelFrequency.h"
#include "platform/sys/core/TextUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

constexpr std::size_t kPrefixLength = 2;
constexpr std::uint32_t kLowestTone = 600;   // 60.0 Hz
constexpr std::uint32_t kHighestTone = 2541; // 254.1 Hz
constexpr std::uint32_t kHighestDcs = 511;   // 777 octal

// The band rules of a radio that keeps to its band limits; none for another
// radio's data or data that lack the rules, which show and parse a
// frequency as it is (an entry on the latter is refused as it is stored).
std::optional<BandRules> BandLimitsKept(const ChannelDATA& row) {
    std::optional<BandRules> rules = GetBandRules(row.Image());
    if (rules && !rules->keepsToLimits)
        return std::nullopt;
    return rules;
}

// The radio cannot use 406.0-406.1 MHz: a value that steps into it is moved
// to the band's lower edge.
bool StepsIntoGap(const BandRules& rules, double frequencyMhz) {
    return InFrequencyGap(RoundHalfUp(NormalizeChannelFrequency(rules, frequencyMhz, 0) * 1000000.0));
}

std::string Tail(const std::string& text) {
    return text.size() > kPrefixLength ? text.substr(kPrefixLength) : std::string();
}

// The leading decimal number of the text (0 when there is none).
double LeadingNumber(const std::string& text) {
    double value = 0.0;
    const char* begin = text.data();
    while (begin < text.data() + text.size() && *begin == ' ')
        ++begin;
    std::from_chars(begin, text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0.0;
}

std::uint32_t ToneCode(const std::string& text) {
    const double tenths = std::trunc(LeadingNumber(text) * 10.0);
    return static_cast<std::uint32_t>(std::clamp(tenths, double(kLowestTone), double(kHighestTone)));
}

std::uint32_t DcsCode(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 8);
    return static_cast<std::uint32_t>(std::clamp(value, 0L, long(kHighestDcs)));
}

std::uint32_t DcsType(const std::string& text, bool decoder) {
    const char last = text.empty() ? '\0' : text.back();
    if (last == 'I')
        return 3;
    if (last == 'B')
        return decoder ? 4 : 2;
    return 2;
}

} // namespace

std::string FormatChannelFrequency(const ChannelDATA& row, double storedMhz) {
    // An erased or foreign value is no frequency of this radio: nothing to show.
    if (storedMhz < kLowestChannelMhz || storedMhz > kHighestChannelMhz)
        return {};
    double shown = storedMhz;
    if (const std::optional<BandRules> rules = BandLimitsKept(row)) {
        ClampToBandLimits(*rules, &shown);
        if (StepsIntoGap(*rules, shown))
            shown = rules->LowerEdgeMhz();
    }
    return FormatString("%.5f", shown);
}

bool ParseChannelFrequency(const ChannelDATA& row, const std::string& text, double* frequencyMhz) {
    std::string number = TrimBlanks(text);
    std::replace(number.begin(), number.end(), ',', '.');
    double value = 0.0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value, std::chars_format::fixed);
    if (number.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        return false;
    if (const std::optional<BandRules> rules = BandLimitsKept(row); rules && StepsIntoGap(*rules, value))
        value = rules->LowerEdgeMhz();
    *frequencyMhz = value;
    return true;
}

int FindSubAudioRow(const std::string& text) {
    const OptionItem* table = SubAudioTypeOptions().data();
    const int row = FindOptionRowByLabel(table, text);
    return row >= 0 ? row : FindOptionRowByLabel(table, text.substr(0, kPrefixLength));
}

SubAudioSetting ParseSubAudioText(const std::string& typed, bool decoder) {
    std::string text = typed;
    std::replace(text.begin(), text.end(), ',', '.');
    const int row = FindSubAudioRow(text);
    SubAudioSetting setting;
    setting.type = static_cast<std::uint32_t>(SubAudioTypeOptions()[row < 0 ? 0 : row].key);
    if (setting.type == 1) {
        setting.code = ToneCode(Tail(text));
    } else if (setting.type == 2) {
        setting.code = DcsCode(Tail(text));
        setting.type = DcsType(text, decoder);
    } else {
        setting.code = 0;
    }
    return setting;
}

std::string SubAudioCodeText(std::uint32_t type, std::uint32_t code) {
    // A code no tone or DCS code can have (an erased field) is not shown.
    if ((type == 1 && (code < kLowestTone || code > kHighestTone)) || (type >= 2 && code > kHighestDcs))
        return {};
    switch (type) {
    case 1:
        return FormatString("%.1f", code / 10.0);
    case 2:
        return FormatString("%03oN", code);
    case 3:
        return FormatString("%03oI", code);
    case 4:
        return FormatString("%03oB", code);
    default:
        return {};
    }
}
