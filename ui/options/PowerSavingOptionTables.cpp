/*
 * Builds the option lists of the power-related settings, each row pairing a stored key with its
 * label. Evenly numbered lists come from Series, the others from literal rows. Each accessor
 * builds its table on the first call and then returns a reference to that same static object, so a
 * caller that changes a row changes it for later callers too.
 */
#include "ui/options/PowerSavingOptionTables.h"

#include "platform/sys/core/TextUtil.h"

#include <functional>

namespace {

// Keys first..last, each labelled label(key).
OptionTable Series(int first, int last, const std::function<std::string(int)>& label) {
    OptionTable table;
    for (int key = first; key <= last; ++key)
        table.push_back({key, label(key), ""});
    // Code that walks the rows by key stops here, so added rows must come before it.
    table.push_back({kOptionEnd, "", ""});
    return table;
}

// Returns a new table each time, so settings that share these labels still own separate rows and a
// change to one leaves the others alone.
OptionTable DisableEnable() {
    return MakeOptionTable({{1, "Disable"}, {0, "Enable"}});
}

} // namespace

OptionTable& AutoPowerOffOptions() {
    static OptionTable table = Series(0, 8, [](int hours) {
        return hours == 0 ? std::string("Disable") : FormatString(hours == 1 ? "%d hour" : "%d hours", hours);
    });
    return table;
}

OptionTable& SystemSaveOptions() {
    static OptionTable table = DisableEnable();
    return table;
}

OptionTable& RxSaveModeOptions() {
    static OptionTable table =
        Series(0, 7, [](int ratio) { return ratio == 0 ? std::string("ABS") : FormatString("1:%d", ratio); });
    return table;
}

OptionTable& RxSaveOnTimeOptions() {
    // Key 15 gives 25 * 15 = "375 msec"; counting from 1 leaves no row for a stored 0.
    static OptionTable table = Series(1, 15, [](int key) { return FormatString("%d msec", 25 * key); });
    return table;
}

OptionTable& LcdKeyBackLightOptions() {
    static OptionTable table = MakeOptionTable({{0, "Lamp Key ON"}, {1, "All Key ON"}});
    return table;
}

OptionTable& DimmerLevelOptions() {
    // Key 2 stands in two rows, so the key alone does not tell "ON" from "2".
    static OptionTable table = MakeOptionTable({{0, "0"}, {2, "ON"}, {1, "1"}, {2, "2"}, {3, "3"}});
    return table;
}

OptionTable& LcdKeyBackLightTimeOptions() {
    static OptionTable table = Series(1, 15, [](int seconds) { return FormatString("%d sec", seconds); });
    return table;
}

OptionTable& RxLcdKeyLightingOptions() {
    static OptionTable table = DisableEnable();
    return table;
}

OptionTable& LightingOptions() {
    static OptionTable table = DisableEnable();
    return table;
}

OptionTable& LowBatteryAlertOptions() {
    static OptionTable table = DisableEnable();
    return table;
}

OptionTable& TxLowBatteryAlertOptions() {
    static OptionTable table = DisableEnable();
    return table;
}

OptionTable& LowBatteryAlertIntervalOptions() {
    // The label is half the key, so 60 reads "30 sec"; the uneven steps rule out Series.
    static OptionTable table = MakeOptionTable({{2, "1 sec"},
                                                {4, "2 sec"},
                                                {10, "5 sec"},
                                                {20, "10 sec"},
                                                {60, "30 sec"},
                                                {120, "60 sec"},
                                                {240, "120 sec"}});
    return table;
}

OptionTable& PowerSaveLcdContrastOptions() {
    static OptionTable table = Series(0, 15, [](int level) { return std::to_string(level); });
    return table;
}
