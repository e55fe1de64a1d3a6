/*
 * Each function builds its option table on the first call and returns a reference to that one
 * object, so a caller's change persists.
 */
#include "share/tables/LinkOptionTables.h"

OptionTable& BaudRateOptions() {
    static OptionTable table = MakeOptionTable({{115200, "115200"}, {230400, "230400"}, {460800, "460800"}});
    return table;
}

OptionTable& ProductCodeLetterOptions() {
    static OptionTable table = MakeOptionTable({{1, "N"}, {2, "U"}, {3, "L"}});
    return table;
}

OptionTable& ModulationWaveformOptions() {
    static OptionTable table = MakeOptionTable({{0, "Sine"}, {1, "Square"}});
    return table;
}
