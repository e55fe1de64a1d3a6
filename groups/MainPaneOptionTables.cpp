/*
 * Builds the option tables on first use and hands out references to them. Each table is a
 * function-local static, so a label translated in place is seen by every later caller of the same
 * function.
 */
#include "groups/MainPaneOptionTables.h"

#include "platform/sys/core/TextUtil.h"

namespace {

constexpr int kGroups = 32;

OptionTable MakeGroupNumbers() {
    OptionTable table;
    for (int key = 0; key < kGroups; ++key)
        table.push_back(OptionItem{key, FormatString("%02d", key + 1), {}});
    // Code that walks the table by pointer finds its end by this row, so it has to stay last.
    table.push_back(OptionItem{kOptionEnd, {}, {}});
    return table;
}

} // namespace

OptionTable& GroupNumberOptions() {
    static OptionTable table = MakeGroupNumbers();
    return table;
}

OptionTable& ZoneInfoGroupOptions() {
    static OptionTable table = MakeGroupNumbers();
    return table;
}

// Look kinds up by key, not by row: with no key 5, "Digital Search" is key 6 in row 5.
OptionTable& ZoneKindOptions() {
    static OptionTable table = MakeOptionTable({{0, "Conventional"},
                                                {1, "LTR"},
                                                {2, "Passport"},
                                                {3, "CB"},
                                                {4, "ZQ-Trunk"},
                                                {6, "Digital Search"}});
    return table;
}

OptionTable& ZoneListHeaderOptions() {
    static OptionTable table = MakeOptionTable({{0, "CH\nNo."}, {1, "List\nNo."}});
    return table;
}

OptionTable& ProductTypeOptions() {
    static OptionTable table = MakeOptionTable({{1, "KPR-480"}, {15, "Other"}});
    return table;
}

OptionTable& DestinationOptions() {
    static OptionTable table = MakeOptionTable({{0, ""}, {1, "USA"}, {2, "CHN"}, {3, "CHN SP"}, {4, "ZAF"}});
    return table;
}
