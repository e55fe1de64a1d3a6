/*
 * Builds the Direct CH value lists on first use and hands out references to them, so callers share
 * the same rows. The zone-name table starts with blank rows, and FillDirectChZoneNameTable must
 * run before its names mean anything. The fill overwrites rows in place and leaves the end row
 * alone.
 */
#include "settings/directch/DirectChOptionTables.h"

#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"
#include "platform/sys/core/TextUtil.h"

namespace {

constexpr std::uint32_t kSystemStatus = 1;

// Keys 0-31, each labelled with the prefix and key + 1 in two digits.
OptionTable Numbered(const char* prefix) {
    OptionTable table;
    // Key 4 becomes "Group05" or "System05", depending on the prefix.
    for (int key = 0; key < kZoneCount; ++key)
        table.push_back({key, FormatString("%s%02d", prefix, key + 1), ""});
    table.push_back({kOptionEnd, "", ""});
    return table;
}

} // namespace

OptionTable& DirectChGroupNameTable() {
    static OptionTable table = Numbered("Group");
    return table;
}

OptionTable& DirectChSystemNameTable() {
    static OptionTable table = Numbered("System");
    return table;
}

OptionTable& DirectChZoneNameTable() {
    static OptionTable table = [] {
        // The rows have to exist from the start, because the fill assigns by index and does not
        // append.
        OptionTable rows(kZoneCount, OptionItem{0, "", ""});
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}

OptionTable& DirectChChannelLabelTable() {
    static OptionTable table = [] {
        OptionTable rows;
        for (int key = 0; key < kZoneCount; ++key)
            rows.push_back({key, "CH", ""});
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}

void FillDirectChZoneNameTable(const RadioDataImage* image, const OptionItem* groupNames,
                               const OptionItem* systemNames) {
    OptionTable& zones = DirectChZoneNameTable();
    for (int zone = 0; zone < kZoneCount; ++zone) {
        const bool system = GetZoneStatus(image, zone) == kSystemStatus;
        zones[static_cast<std::size_t>(zone)] = system ? systemNames[zone] : groupNames[zone];
    }
}
