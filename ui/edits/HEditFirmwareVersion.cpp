/*
 * Accepts digits and dots and, in the firmware version mode, rewrites the text as four numbers.
 */
#include "ui/edits/HEditFirmwareVersion.h"

#include "platform/sys/core/TextUtil.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kVersionPartMax = 99;

} // namespace

UINT HEditFirmwareVersion::FilterChar(UINT ch) {
    return (IsDecimalDigit(ch) || ch == '.') ? ch : 0;
}

bool HEditFirmwareVersion::NormalizeText() {
    if (m_format.charMode != kCharModeFirmwareVersion)
        return HEditBase::NormalizeText();
    const std::string text = GetWindowText();
    if (text.empty())
        return true;
    int parts[4] = {0, 0, 0, 0};
    // %*c skips one character without storing it. Reading ends at the first mismatch and the
    // remaining parts keep their 0, so 1.2 becomes 1.02.00.00.
    std::sscanf(text.c_str(), "%d%*c%d%*c%d%*c%d", &parts[0], &parts[1], &parts[2], &parts[3]);
    for (int& part : parts)
        part = std::clamp(part, 0, kVersionPartMax);
    SetWindowText(FormatString("%d.%02d.%02d.%02d", parts[0], parts[1], parts[2], parts[3]));
    return false;
}
