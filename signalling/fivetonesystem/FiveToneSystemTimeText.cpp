/*
 * Turns the stored bytes of the typed timing columns into cell and editor texts, and typed texts
 * back into bytes. The parsers read a leading number with ReadDecimal or ReadInteger and then
 * bring it into the column's range, so a text without a number ends as the lowest value. Words and
 * units come from the option tables at each call, so they follow the current translation.
 */
#include "signalling/fivetonesystem/FiveToneSystemTimeText.h"

#include "platform/sys/core/TextUtil.h"
#include "signalling/fivetonesystem/FiveToneSystemOptionTables.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

constexpr int kMaxByte = 255;
constexpr int kMaxAutoTxTime = 254;

// The leading number of a text, "," read as "."; 0 when there is none, and
// as large as it gets for a number too large to hold.
double ReadDecimal(const std::string& text) {
    std::string number = text;
    std::replace(number.begin(), number.end(), ',', '.');
    double value = 0;
    const char* first = number.c_str();
    // Fixed format knows no exponent, so "1e3" reads 1. from_chars skips no leading blanks and
    // takes no plus sign, so " 5" and "+5" read 0.
    const auto result = std::from_chars(first, first + number.size(), value, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range)
        return number[0] == '-' ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
    return result.ec == std::errc() ? value : 0;
}

long long ReadInteger(const std::string& text) {
    long long value = 0;
    const char* first = text.c_str();
    const auto result = std::from_chars(first, first + text.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return text[0] == '-' ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
    return result.ec == std::errc() ? value : 0;
}

int ClampToByte(long long value) {
    return static_cast<int>(std::clamp<long long>(value, 0, kMaxByte));
}

std::string OneDecimal(double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
    return std::string(text, result.ptr);
}

} // namespace

std::string FormatAutoResetTimeCell(int value) {
    const OptionItem* texts = FiveToneSystemAutoResetTimeOptions().data();
    if (value == 0)
        return texts[0].label;
    return FormatAutoResetTimeEdit(value) + " " + texts[1].label;
}

std::string FormatAutoResetTimeEdit(int value) {
    return OneDecimal(value * 0.5);
}

int ParseAutoResetTimeText(const std::string& text) {
    const double halves = ReadDecimal(text) * 2;
    // Written as a negation so that a NaN, which from_chars reads from the text "nan", also gives
    // 0.
    if (!(halves > 0))
        return 0;
    // The limit is tested before the cast, as casting a double too large for int is undefined.
    // "2,7" gives 5.4 halves, stores 5 and shows again as 2.5.
    return halves >= kMaxByte ? kMaxByte : static_cast<int>(halves);
}

std::string FormatAutoTxTimeCell(int value) {
    const int seconds = std::clamp(value, 1, kMaxAutoTxTime);
    return FormatString("%d %s", seconds, FiveToneSystemAutoTxTimeOptions()[0].label.c_str());
}

int ParseAutoTxTimeText(const std::string& text) {
    const long long seconds = ReadInteger(text);
    return seconds >= 1 ? static_cast<int>(std::min<long long>(seconds, kMaxAutoTxTime)) : 1;
}

std::string FormatDelayCell(int value, int unitMs) {
    const OptionItem* texts = FiveToneSystemMsecOptions().data();
    if (value == 0)
        return texts[0].label;
    return FormatString("%d %s", value * unitMs, texts[1].label.c_str());
}

std::string FormatDelayEdit(int value, int unitMs) {
    return FormatString("%d", value * unitMs);
}

int ParseDelayText(const std::string& text, int unitMs) {
    // Divides before clamping, so the limit applies to units and not to milliseconds: with a unit
    // of 10, "105" stores 10 and "9999" stores 255. The unit must not be 0.
    return ClampToByte(ReadInteger(text) / unitMs);
}
