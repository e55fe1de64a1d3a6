/*
 * Supplies the short codes that channel screens show for stored radio settings. Each table is a
 * function-local static created on first use and returned by reference, so a label changed in
 * place changes for all its readers. Keys are stored values and often differ from the row number,
 * so a reader has to search by key unless it knows the row layout.
 */
#include "channels/options/ChannelRadioOptionTables.h"

#include "channels/options/OptionRows.h"

OptionTable& ChannelWidthCodeOptions() {
    static OptionTable table = MakeOptionTable({{0, "W5"}, {1, "W4"}, {2, "N"}});
    return table;
}

OptionTable& TxPowerHighOptions() {
    static OptionTable table = MakeOptionTable({{0, "H"}, {1, "L3"}, {2, "L2"}, {3, "L1"}, {256, "-"}});
    return table;
}

OptionTable& TxPowerLowOptions() {
    // There is no "H" row, so key 1 sits in row 0 and each key is one more than its row.
    static OptionTable table = MakeOptionTable({{1, "L3"}, {2, "L2"}, {3, "L1"}});
    return table;
}

OptionTable& TxPowerOptions() {
    // "L" has key 2, the key of "L2" in TxPowerHighOptions; keys 1 and 3 have no row here.
    static OptionTable table = MakeOptionTable({{0, "H"}, {2, "L"}});
    return table;
}

OptionTable& StandardTxPowerModeOptions() {
    // Key 1 comes first: row 0 stores 1 and row 1 stores 0.
    static OptionTable table = MakeOptionTable({{1, "Mode-1"}, {0, "Mode-2"}});
    return table;
}

OptionTable& SquelchLevelOptions() {
    static OptionTable table = MakeOptionTable({{0, "Open"}, {1, "TH"}, {2, "Nom"}, {3, "TI"}});
    return table;
}

OptionTable& SubAudioTypeOptions() {
    static OptionTable table = MakeOptionTable({{0, "------"}, {1, "C-"}, {2, "D-"}});
    return table;
}

OptionTable& VoxCodeOptions() {
    static OptionTable table = MakeOptionTable({{0, "-"}, {1, "1"}, {2, "2"}, {3, "3"}});
    return table;
}

OptionTable& LockOutCodeOptions() {
    // Keys 0 to 2 occur twice, so a search from row 0 meets the analogue rows first: key 2 gives
    // "BT", and only a search started at row 4 gives "CC". Row 7 carries a label on the end key,
    // so it can be read by index but is not found as a choice. Moving rows breaks the kLockOut row
    // constants.
    static OptionTable table = MakeOptionTable(
        {{0, "-"}, {1, "BC"}, {2, "BT"}, {3, "INV"}, {0, "-"}, {1, "BC"}, {2, "CC"}, {kOptionEnd, "TX INT"}});
    return table;
}

OptionTable& SurveillanceCodeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Nor"}, {1, "Suv"}});
    return table;
}

OptionTable& HpfCodeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Low"}, {1, "Up"}});
    return table;
}

OptionTable& SplRxCodeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Low"}, {1, "Up"}});
    return table;
}

OptionTable& SplTxCodeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Low"}, {1, "Up"}});
    return table;
}

OptionTable& EqualizerFilterOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        // The row for 255 comes first, which shifts the numbers down by one: key 0 is row 1 and
        // key 15 is row 16.
        AppendOptionRow(rows, 255, "-");
        AppendNumberedRows(rows, 0, 15, 0);
        EndOptionTable(rows);
        return rows;
    }();
    return table;
}

OptionTable& PriorityMicCodeOptions() {
    static OptionTable table = MakeOptionTable({{0, "INT"}, {1, "EXT"}});
    return table;
}

OptionTable& MicCodeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Int"}, {1, "Ext"}});
    return table;
}

OptionTable& EmergencySystemCodeOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        // Row and key agree from 0 to 16, then key 240 follows in row 17. EmergencySystemOptions
        // has 240 in row 0, so row numbers cannot be carried from one table to the other.
        AppendOptionRow(rows, 0, "CUR");
        AppendNumberedRows(rows, 1, 16, 0);
        AppendOptionRow(rows, 240, "-");
        EndOptionTable(rows);
        return rows;
    }();
    return table;
}

OptionTable& PrxsCodeOptions() {
    static OptionTable table = MakeOptionTable({{0, "---"}, {1, "1"}, {2, "2"}});
    return table;
}

OptionTable& SelectableToneCodeOptions() {
    // Key 1 has no row: "A" is key 2 in row 1 and "B" is key 3 in row 2.
    static OptionTable table = MakeOptionTable({{0, "-"}, {2, "A"}, {3, "B"}});
    return table;
}

OptionTable& DataPolarityOptions() {
    static OptionTable table = MakeOptionTable({{0, "Nor"}, {1, "Inv"}});
    return table;
}

OptionTable& LtrIdOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        AppendOptionRow(rows, 0, "Disable");
        // With an offset of 0 the label equals the key, and the row does too, up to 250.
        AppendNumberedRows(rows, 1, 250, 0);
        EndOptionTable(rows);
        return rows;
    }();
    return table;
}

OptionTable& LightOptions() {
    // "OFF" has key 16 but stands in row 1, which moves keys 1 to 5 to rows 2 to 6; look labels up
    // by key here.
    static OptionTable table = MakeOptionTable({{0, "------"},
                                                {16, "OFF"},
                                                {1, "Light"},
                                                {2, "Flash(S)"},
                                                {3, "Flash(M)"},
                                                {4, "Flash(F)"},
                                                {5, "User"}});
    return table;
}
