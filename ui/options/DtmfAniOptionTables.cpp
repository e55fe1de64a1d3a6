/*
 * Holds one table per setting, built on first use and then shared by reference, so a change to a
 * label is seen by later callers.
 */
#include "ui/options/DtmfAniOptionTables.h"

OptionTable& DtmfAniTypeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Page"}, {1, "Page + ANI"}});
    return table;
}

// Rows are in display order, not key order: key 2 stands at index 1.
OptionTable& DtmfAniTransmitOptions() {
    static OptionTable table =
        MakeOptionTable({{0, "Disable"}, {2, "PTT Pressed"}, {1, "PTT Released"}, {3, "Press & Release"}});
    return table;
}

OptionTable& DtmfAniDelayTimeOptions() {
    static OptionTable table = MakeOptionTable({{1, "50 mS"}, {2, "100 mS"}, {6, "300 mS"}, {10, "500 mS"}});
    return table;
}

// The digit rates fit a tone and an equal pause: 1000 / (2 * 25) gives 20 digits a second, 1000 /
// (2 * 100) gives 5.
OptionTable& DtmfAniSpeedOptions() {
    static OptionTable table = MakeOptionTable({{25, "25 mS (20 dig)"},
                                                {33, "33 mS (15 dig)"},
                                                {50, "50 mS (10 dig)"},
                                                {66, "66 mS (7.5 dig)"},
                                                {100, "100 mS (5 dig)"}});
    return table;
}

// Here 0 means on, the reverse of DisableEnableFlagOptions.
OptionTable& DtmfAniIdRecordOptions() {
    static OptionTable table = MakeOptionTable({{0, "Enable"}, {1, "Disable"}});
    return table;
}
