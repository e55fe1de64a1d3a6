/*
 * Builds the box text by placing each line in a numbered slot and joining the filled slots from
 * top to bottom, so the slot index alone decides where a line appears.
 */
#include "writer/dialog/FileInfoText.h"

#include "platform/win/resources/ResourceLoader.h"
#include "resources/ResourceIds.h"

#include <array>

namespace zu7 {

namespace {

constexpr std::size_t kLineWidth = 62;
constexpr std::size_t kPaddedWidth = 60; // spaces up to here, then "**"

constexpr UINT kProductNameLabel = IDS_ZU7_PRODUCT_NAME_LABEL;
constexpr UINT kFirmVersionLabel = IDS_ZU7_FIRM_VERSION_LABEL;
constexpr UINT kCheckSumLabel = IDS_ZU7_CHECK_SUM_LABEL;
constexpr UINT kOther1Label = IDS_ZU7_OTHER_1_LABEL;
constexpr UINT kOther2Label = IDS_ZU7_OTHER_2_LABEL;

// Pads in two steps, and resize only ever lengthens here. A 12-character label with a 5-character
// value makes 21 characters, so 39 spaces and two stars follow; text already past 62 stays uncut.
std::string ContentLine(UINT label, const std::string& value) {
    std::string line = "** " + LoadString(label) + " " + value;
    if (line.size() < kPaddedWidth)
        line.resize(kPaddedWidth, ' ');
    if (line.size() < kLineWidth)
        line.resize(kLineWidth, '*');
    return line;
}

} // namespace

std::string FormatFileInfoText(const FWFileInfo& info) {
    // Eleven slots; the empty ones give no line.
    std::array<std::string, 11> lineSlots;
    lineSlots[0] = lineSlots[10] = std::string(kLineWidth, '*');
    lineSlots[1] = ContentLine(kProductNameLabel, info.fields[FWFileInfo::kProductName]);
    lineSlots[2] = ContentLine(kFirmVersionLabel, info.fields[FWFileInfo::kFirmVersion]);
    lineSlots[3] = ContentLine(kCheckSumLabel, info.fields[FWFileInfo::kCheckSum]);
    // An empty value must be tested before ContentLine, which returns a framed line even for an
    // empty value and would fill the slot.
    if (!info.fields[FWFileInfo::kOther1].empty())
        lineSlots[8] = ContentLine(kOther1Label, info.fields[FWFileInfo::kOther1]);
    if (!info.fields[FWFileInfo::kOther2].empty())
        lineSlots[9] = ContentLine(kOther2Label, info.fields[FWFileInfo::kOther2]);
    std::string text;
    for (const std::string& slot : lineSlots)
        if (!slot.empty())
            text += slot + "\n";
    return text;
}

} // namespace zu7
