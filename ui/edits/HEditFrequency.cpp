/*
 * Judges a typed character by the text it would produce and tidies the frequency once the edit is
 * left. FilterChar takes the trial text from TextWithChar and checks separators, decimals and the
 * typing range on it. After the parent has taken a change, AfterLeave rounds the value and
 * rewrites it. CheckRange is a separate step for the caller and writes a bound when the value lies
 * outside the format's range.
 */
#include "ui/edits/HEditFrequency.h"

#include "platform/sys/core/TextUtil.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFrequencyScale = 100000.0; // 10 Hz steps of a value in MHz
constexpr double kLargestScaled = 99999999.0;

bool IsSeparator(char c) {
    return c == '.' || c == ',';
}

std::string WithDots(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// The magnitude rounded half away from zero to 10 Hz, the sign kept.
double RoundFrequency(double value) {
    // 145.123456 scales to 14512345.6, and adding 0.5 before floor gives 14512346, so 145.12346
    // comes back. Working on the magnitude makes negative values round the same way. The cap keeps
    // the result at 999.99999 or below.
    const double scaled = std::min(std::floor(std::fabs(value) * kFrequencyScale + 0.5), kLargestScaled);
    return std::copysign(scaled / kFrequencyScale, value);
}

} // namespace

void HEditFrequency::SetFormat(const HEditFormat& format, const std::string& printfFormat) {
    m_printfFormat = printfFormat;
    SetFormat(format);
}

void HEditFrequency::SetTypingRange(double min, double max) {
    m_typingMin = min;
    m_typingMax = max;
}

std::string HEditFrequency::TextWithChar(UINT ch) const {
    const std::string text = GetWindowText();
    int start = 0, end = 0;
    GetSel(start, end);
    // The selection is pinned so that from <= to <= the text's size; substr throws for a start
    // beyond the end.
    const auto from = std::min<std::size_t>(static_cast<std::size_t>(std::max(start, 0)), text.size());
    const auto to = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(end, 0)), from, text.size());
    // The character takes the place of the selection: 145.5 with the last 5 selected and 7 typed
    // gives 145.7.
    return text.substr(0, from) + static_cast<char>(ch) + text.substr(to);
}

UINT HEditFrequency::FilterChar(UINT ch) {
    if (!IsDecimalDigit(ch) && ch != '.' && ch != ',' && !(ch == '-' && m_allowNegative))
        return 0;
    const std::string text = TextWithChar(ch);
    if (std::count_if(text.begin(), text.end(), IsSeparator) > 1)
        return 0;
    const std::size_t separator = text.find_first_of(".,");
    if (separator != std::string::npos) {
        // The digits are counted in the whole trial text, so with one decimal allowed 145.5
        // refuses another digit at its end but still takes one before the separator.
        const auto decimals =
            std::count_if(text.begin() + static_cast<std::ptrdiff_t>(separator), text.end(),
                          [](char c) { return IsDecimalDigit(static_cast<unsigned char>(c)); });
        if (decimals > m_typingDecimals)
            return 0;
    }
    if (m_typingMin != 0 && m_typingMax != 0) {
        // strtod reads as far as it can, so a text that ends in its separator, such as 145.,
        // counts as 145.
        const double value = std::strtod(WithDots(text).c_str(), nullptr);
        if (value < m_typingMin || value > m_typingMax)
            return 0;
    }
    return ch;
}

std::string HEditFrequency::Formatted(double value) const {
    return FormatString(m_printfFormat.c_str(), value);
}

void HEditFrequency::AfterLeave() {
    // With no printf format set, formatting would leave nothing of the number, so the text is left
    // alone.
    if (m_format.charMode != kCharModeFrequency || m_printfFormat.empty())
        return;
    double value = 0;
    if (ParseWholeDouble(WithDots(GetWindowText()), &value))
        value = RoundFrequency(value);
    else
        value = 0;
    SetWindowText(Formatted(value));
}

bool HEditFrequency::CheckRange() {
    const std::string text = GetWindowText();
    if ((m_format.min == 0 && m_format.max == 0) || text.empty())
        return true;
    const bool frequency = m_format.charMode == kCharModeFrequency;
    double value = 0;
    bool parsed = false;
    if (frequency) {
        parsed = ParseWholeDouble(WithDots(text), &value);
    } else {
        long long whole = 0;
        parsed = ParseWholeLong(text, 10, &whole);
        value = static_cast<double>(whole);
    }
    if (parsed && value >= m_format.min && value <= m_format.max)
        return true;
    const double bound = (!parsed || value < m_format.min) ? m_format.min : m_format.max;
    // Outside the frequency mode the text is a whole number, so the bound is written as one.
    SetWindowText(frequency ? Formatted(bound) : FormatString("%d", static_cast<int>(bound)));
    return false;
}
