/*
 * Holds three option lists for ANI settings, each built on first use and handed out by reference,
 * so a caller's changes persist.
 */
#include "ui/options/Sdl1200AniOptionTables.h"

#include "platform/sys/core/TextUtil.h"

OptionTable& AniTransTypeOptions() {
    static OptionTable table =
        MakeOptionTable({{0, "Disable"}, {1, "PTT Released"}, {2, "PTT Pressed"}, {3, "Both"}});
    return table;
}

OptionTable& Sdl1200PttSideToneOptions() {
    static OptionTable table = MakeOptionTable({{0, "Disable"}, {1, "Short"}, {2, "Long"}});
    return table;
}

OptionTable& Sdl1200ReleaseAniDispOptions() {
    static OptionTable table = [] {
        // Key 0 has a label of its own, so the loop starts at 1.
        OptionTable rows{{0, "Key ON", ""}};
        for (int seconds = 1; seconds <= 7; ++seconds)
            rows.push_back({seconds, FormatString("%d sec", seconds), ""});
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}
