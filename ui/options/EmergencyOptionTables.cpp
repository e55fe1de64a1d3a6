/*
 * Provides shared tables, each built on first use; two are written out and the timer's is
 * computed.
 */
#include "ui/options/EmergencyOptionTables.h"

#include "platform/sys/core/TextUtil.h"

// Keys skip from 0 to 3, so a row's index is not its key.
OptionTable& EmergencyChannelTable() {
    static OptionTable table = MakeOptionTable({{0, "CUR"}, {3, "SEL"}});
    return table;
}

OptionTable& EmergencyKeyHoldTimeTable() {
    static OptionTable table = MakeOptionTable({{0, "0 sec"},
                                                {5, "0.5 sec"},
                                                {10, "1 sec"},
                                                {20, "2 sec"},
                                                {30, "3 sec"},
                                                {40, "4 sec"},
                                                {50, "5 sec"}});
    return table;
}

OptionTable& LoneWorkerTimerTable() {
    static OptionTable table = [] {
        OptionTable rows;
        // Gives 16 rows. The key is twice the minutes: 5 gives 10, 80 gives 160.
        for (int minutes = 5; minutes <= 80; minutes += 5)
            rows.push_back({2 * minutes, FormatString("%d min", minutes), ""});
        // Ends the table; loops over rows stop at this key.
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}
