/*
 * Builds two-row tables that turn a stored flag or equalizer value into a label. Each is a
 * function-local static returned by reference, so all callers see a label changed in place.
 */
#include "channels/options/CheckOptionTables.h"

OptionTable& CheckOptions() {
    static OptionTable table = MakeOptionTable({{0, "-"}, {1, " "}});
    return table;
}

OptionTable& CheckMarkOptions() {
    static OptionTable table = MakeOptionTable({{0, "-"}, {1, "v"}});
    return table;
}

OptionTable& CheckOptionsInverted() {
    // Key 1 is listed first to keep the clear state in row 0; a stored 0 therefore shows row 1.
    static OptionTable table = MakeOptionTable({{1, "-"}, {0, " "}});
    return table;
}

OptionTable& CheckMarkOptionsInverted() {
    static OptionTable table = MakeOptionTable({{1, "-"}, {0, "v"}});
    return table;
}

OptionTable& EqRxCheckOptions() {
    static OptionTable table = MakeOptionTable({{255, "-"}, {0, " "}});
    return table;
}

OptionTable& EqIntMicCheckOptions() {
    static OptionTable table = MakeOptionTable({{15, "-"}, {0, " "}});
    return table;
}

OptionTable& EnableDisableOptions() {
    static OptionTable table = MakeOptionTable({{0, "Enable"}, {1, "Disable"}});
    return table;
}

OptionTable& EnableFlagOptions() {
    static OptionTable table = MakeOptionTable({{0, "Disable"}, {1, "Enable"}});
    return table;
}

OptionTable& EqRxEnableOptions() {
    static OptionTable table = MakeOptionTable({{255, "Disable"}, {0, "Enable"}});
    return table;
}

OptionTable& MicEqualizerOptions() {
    // Only 15 and 0 have rows; another nibble value, such as 7, matches neither.
    static OptionTable table = MakeOptionTable({{15, "Disable"}, {0, "Enable"}});
    return table;
}
