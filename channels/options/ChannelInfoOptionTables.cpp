#include "channels/options/ChannelInfoOptionTables.h"

#include "channels/options/OptionRows.h"

OptionTable& ScanGroupOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        AppendOptionRow(rows, kScanGroupCurrent, "CurrentGrp");
        AppendNumberedRows(rows, 0, 31, 1, "Group-");
        EndOptionTable(rows);
        return rows;
    }();
    return table;
}
