/*
 * Builds each value list inside a function-local static: the first call fills it, and later calls
 * return a reference to the same table, so a change made through the reference reaches every user.
 * The build function just calls each getter once to force this.
 */
#include "signalling/TwoToneSystemOptionTables.h"

#include "platform/sys/core/TextUtil.h"

namespace {

// Takes the rows by value, so a moved-in list is closed with its end row without being copied.
OptionTable Ended(OptionTable table) {
    table.push_back({kOptionEnd, "", ""});
    return table;
}

} // namespace

OptionTable& TwoToneSystemCallCodeOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        // The key counts from 0 and the text from 1: key 0 reads "Enc Code-1", key 7 "Enc Code-8".
        for (int key = 0; key <= 7; ++key)
            rows.push_back({key, FormatString("Enc Code-%d", key + 1), ""});
        return Ended(std::move(rows));
    }();
    return table;
}

OptionTable& TwoToneSystemAutoResetTimeOptions() {
    static OptionTable table = [] {
        OptionTable rows{{0, "Endless", ""}};
        // 1 sec has key 2 and 60 sec key 120; no row has an odd key.
        for (int seconds = 1; seconds <= 60; ++seconds)
            rows.push_back({2 * seconds, FormatString("%d sec", seconds), ""});
        return Ended(std::move(rows));
    }();
    return table;
}

OptionTable& TwoToneSystemMoniSwOptions() {
    static OptionTable table = MakeOptionTable({{0, "-----"}, {3, "Both"}, {1, "Open"}, {2, "Close"}});
    return table;
}

OptionTable& TwoToneSystemChSwOptions() {
    static OptionTable table = MakeOptionTable({{1, "Open"}, {2, "Close"}});
    return table;
}

OptionTable& TwoToneSystemTonePeriodOptions() {
    static OptionTable table = MakeOptionTable({{0, "------"}, {1, "sec"}});
    return table;
}

OptionTable& TwoToneListProfileSections() {
    static OptionTable table{{1, "Tone2_System", ""}, {2, "Tone2_Encode", ""}, {3, "Tone2_Decode", ""}};
    return table;
}

void BuildTwoToneSystemTables() {
    TwoToneSystemCallCodeOptions();
    TwoToneSystemAutoResetTimeOptions();
    TwoToneSystemMoniSwOptions();
    TwoToneSystemChSwOptions();
    TwoToneSystemTonePeriodOptions();
    TwoToneListProfileSections();
}
