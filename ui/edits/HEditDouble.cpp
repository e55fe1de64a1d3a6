/*
 * Clamps a number with a fraction and rewrites it through a printf format. The double modes use
 * the rules here; in other modes parsing and normalising fall back to HEditBase, and FilterChar
 * passes every character. NormalizeText needs the printf format, so the SetFormat with two
 * arguments has to come first.
 */
#include "ui/edits/HEditDouble.h"

#include "platform/sys/core/TextUtil.h"

#include <algorithm>

void HEditDouble::SetFormat(const HEditFormat& format, const std::string& printfFormat) {
    m_printfFormat = printfFormat;
    SetFormat(format);
}

bool HEditDouble::IsDoubleMode() const {
    return m_format.charMode == kCharModeDouble || m_format.charMode == kCharModeDouble2;
}

UINT HEditDouble::FilterChar(UINT ch) {
    if (!IsDoubleMode())
        return ch;
    const bool accepted = IsDecimalDigit(ch) || ch == '.' || ch == ',' || (ch == '-' && m_format.min < 0);
    return accepted ? ch : 0;
}

namespace {

// strtod stops at a comma where the locale's decimal sign is a point, so 1,5 has to become 1.5 to
// parse whole.
std::string WithDecimalPoint(std::string text) {
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

} // namespace

bool HEditDouble::TextParses() const {
    if (!IsDoubleMode())
        return HEditBase::TextParses();
    double value = 0;
    return ParseWholeDouble(WithDecimalPoint(GetWindowText()), &value);
}

bool HEditDouble::NormalizeText() {
    if (!IsDoubleMode())
        return HEditBase::NormalizeText();
    const std::string text = WithDecimalPoint(GetWindowText());
    if ((m_format.min == 0 && m_format.max == 0) || text.empty())
        return true;
    double value = 0;
    if (!ParseWholeDouble(text, &value) || value < m_format.min)
        value = m_format.min;
    else if (value > m_format.max)
        value = m_format.max;
    // With a range of 0 to 10 and %.1f, 12,34 is read as 12.34, cut to 10 and written as 10.0.
    SetWindowText(FormatString(m_printfFormat.c_str(), value));
    return false;
}
