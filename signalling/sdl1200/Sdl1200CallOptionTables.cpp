/*
 * Holds the call list's option tables as function-local statics, built at the first call and
 * handed out by reference, so callers share one table. The ring tones have two: a fixed template
 * and the shown list, which BuildSdl1200RingToneOptions fills from it.
 */
#include "signalling/sdl1200/Sdl1200CallOptionTables.h"

#include <utility>

OptionTable& Sdl1200CallTypeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Individual"}, {1, "Group"}, {2, "ALL Call"}});
    return table;
}

OptionTable& Sdl1200RingToneTemplate() {
    static OptionTable table = MakeOptionTable({{0, "-"},
                                                {1, "A"},
                                                {2, "B"},
                                                {3, "C"},
                                                {4, "D"},
                                                {5, "E"},
                                                {6, "F"},
                                                {7, "G"},
                                                {8, "H"},
                                                {9, "I"},
                                                {10, "J"}});
    return table;
}

OptionTable& Sdl1200RingToneOptions() {
    // Offers no tones until BuildSdl1200RingToneOptions has run.
    static OptionTable table = MakeOptionTable({});
    return table;
}

// The rows keep their English texts as base texts, so the list is
// translated from them however often it is rebuilt.
void BuildSdl1200RingToneOptions() {
    OptionTable rows;
    for (const OptionItem& item : Sdl1200RingToneTemplate()) {
        if (item.key == kOptionEnd)
            break;
        // A row with no base text takes its label as one: key 1 with label "A" becomes 1, "A",
        // "A".
        rows.push_back({item.key, item.label, item.baseText.empty() ? item.label : item.baseText});
    }
    rows.push_back({kOptionEnd, "", ""});
    // Replaces the rows inside the same table object, so a reference taken earlier sees the new
    // list.
    Sdl1200RingToneOptions() = std::move(rows);
}

OptionTable& Sdl1200SysHeaderOptions() {
    static OptionTable table = MakeOptionTable({{0, "Sys"}});
    return table;
}
