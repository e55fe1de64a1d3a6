/*
 * Holds the titles, number labels and choices for the auto reset and code select popups. The
 * accessors keep their tables in function-local statics and return them by reference, so callers
 * share one object per accessor, and BuildTwoTonePopupTables triggers the first call of each.
 */
#include "signalling/TwoTonePopupOptionTables.h"

#include "platform/sys/core/TextUtil.h"

namespace {

OptionTable Ended(OptionTable table) {
    table.push_back({kOptionEnd, "", ""});
    return table;
}

OptionTable MakeNumberLabels() {
    OptionTable rows;
    // Labels run from 1 to 16 with the key equal to the number shown, so a zero-based record needs
    // 1 added before the lookup.
    for (int n = 1; n <= 16; ++n)
        rows.push_back({n, FormatString("No.%d", n), ""});
    return Ended(std::move(rows));
}

} // namespace

OptionTable& TwoToneAutoResetPopupTitles() {
    static OptionTable table = MakeOptionTable({{6, "2-Tone Auto Reset Time"}});
    return table;
}

OptionTable& TwoToneCodeSelectPopupTitles() {
    // The first and second tone of a list have neighbouring keys, first tone lower: 7 and 8 for
    // encode, 9 and 10 for decode.
    static OptionTable table = MakeOptionTable({{7, "2-Tone Encode 1st Tone"},
                                                {8, "2-Tone Encode 2nd Tone"},
                                                {9, "2-Tone Decode 1st Tone"},
                                                {10, "2-Tone Decode 2nd Tone"}});
    return table;
}

OptionTable& TwoToneAutoResetNumberLabels() {
    static OptionTable table = MakeNumberLabels();
    return table;
}

OptionTable& TwoToneCodeSelectNumberLabels() {
    // Built separately from the auto reset labels, so a change to one table does not show in the
    // other.
    static OptionTable table = MakeNumberLabels();
    return table;
}

OptionTable& TwoToneAutoResetTimeListOptions() {
    static OptionTable table = [] {
        OptionTable rows{{0, "Endless", ""}};
        for (int seconds = 1; seconds <= 60; ++seconds)
            rows.push_back({2 * seconds, FormatString("%d sec", seconds), ""});
        // Keys are twice the seconds shown: "30 sec" has key 60 and the last row, "60 sec", key
        // 120. Odd keys have no row, and 0 is taken by "Endless".
        return Ended(std::move(rows));
    }();
    return table;
}

OptionTable& TwoToneCodeSelectOptions() {
    static OptionTable table = [] {
        // "Off" comes first under key 255, outside the code range 0 to 15, so it cannot clash with
        // a code.
        OptionTable rows{{255, "Off", ""}};
        for (int code = 0; code <= 15; ++code)
            rows.push_back({code, FormatString("%X", static_cast<unsigned>(code)), ""});
        return Ended(std::move(rows));
    }();
    return table;
}

void BuildTwoTonePopupTables() {
    TwoToneAutoResetPopupTitles();
    TwoToneCodeSelectPopupTitles();
    TwoToneAutoResetNumberLabels();
    TwoToneCodeSelectNumberLabels();
    TwoToneAutoResetTimeListOptions();
    TwoToneCodeSelectOptions();
}
