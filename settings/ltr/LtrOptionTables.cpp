/*
 * Builds the option lists that pair stored keys with labels for the LTR screens. Each list is a
 * function static, made on the first call and returned by reference, so a translation written into
 * it lasts and pointers to its rows stay valid.
 */
#include "settings/ltr/LtrOptionTables.h"

#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/options/OptionRows.h"
#include "ui/options/HardwareOptionTables.h"

namespace {

// Lies above the highest numbered key, 249, so "Disable" cannot clash with a number.
constexpr int kDisableKey = 255;
constexpr int kDataSystems = 32;
constexpr int kDataGroups = 250;
constexpr int kHighestId = 250;

// "Disable", then keys 0 .. count - 1 labelled 1 .. count.
OptionTable DisableThenNumbers(int count) {
    OptionTable rows;
    AppendOptionRow(rows, kDisableKey, DisableText());
    // The last argument is what the label adds to the key: with 1, key 0 reads "1".
    AppendNumberedRows(rows, 0, count - 1, 1);
    EndOptionTable(rows);
    return rows;
}

} // namespace

OptionTable& LtrPttInterlockOptions() {
    static OptionTable table = MakeOptionTable({{0, "Disable"}, {1, "Enable"}});
    return table;
}

OptionTable& LtrDataFrameOptions() {
    static OptionTable table = MakeOptionTable({{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}});
    return table;
}

OptionTable& LtrRetryCounterOptions() {
    static OptionTable table = MakeOptionTable({{0, "4"}, {1, "6"}, {2, "8"}, {3, "10"}});
    return table;
}

OptionTable& LtrDataSystemOptions() {
    static OptionTable table = DisableThenNumbers(kDataSystems);
    return table;
}

OptionTable& LtrDataGroupOptions() {
    static OptionTable table = DisableThenNumbers(kDataGroups);
    return table;
}

OptionTable& LtrUnivIdOrderOptions() {
    static OptionTable table = MakeOptionTable({{0, "Pri"}, {1, "Sec"}});
    return table;
}

OptionTable& LtrUnivIdNumberOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        AppendNumberedRows(rows, 1, kHighestId, 0);
        EndOptionTable(rows);
        return rows;
    }();
    return table;
}

OptionTable& LtrUnivIdLedModeOptions() {
    static OptionTable table = LightOptions();
    return table;
}

OptionTable& LtrUnivIdLedColorOptions() {
    // "------" must stay first: the grid skips it by position for lit rows, and storing an
    // unmatched colour falls back to it.
    static OptionTable table = MakeOptionTable({{0, "------"}, {3, "Yellow"}, {2, "Green"}, {1, "Red"}});
    return table;
}

OptionTable& LtrUnivIdNoColorOptions() {
    static OptionTable table = MakeOptionTable({{0, "------"}});
    return table;
}
