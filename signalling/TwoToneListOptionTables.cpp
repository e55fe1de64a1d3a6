/*
 * Supplies the key and label rows behind the choice cells of the 2-tone lists. Each table is a
 * function-local static: the first call of its accessor builds it, and later calls return a
 * reference to the same object, so a change made through that reference reaches its other users.
 * Regular runs of keys are generated in loops and closed by Ended, while short fixed sets go
 * through MakeOptionTable.
 */
#include "signalling/TwoToneListOptionTables.h"

#include "platform/sys/core/TextUtil.h"

namespace {

// Appends the end row that marks where the table stops. It must come last, so add rows before
// calling this.
OptionTable Ended(OptionTable table) {
    table.push_back({kOptionEnd, "", ""});
    return table;
}

OptionTable ToneTable() {
    // No tone takes the first row, which TwoToneToneText and FindTwoToneCode rely on when they
    // read tones[0].label. Code k therefore sits in row k + 1, for example code 10, labelled "A",
    // in row 11.
    OptionTable rows{{kTwoToneNoTone, "-", ""}};
    for (int code = 0; code <= 15; ++code)
        rows.push_back({code, FormatString("%X", code), ""});
    return Ended(std::move(rows));
}

} // namespace

OptionTable& TwoToneEncodeToneOptions() {
    static OptionTable table = ToneTable();
    return table;
}

OptionTable& TwoToneDecodeToneOptions() {
    // A table of its own, though built from the same rows, so that changing the encode table's
    // labels leaves this one as it is.
    static OptionTable table = ToneTable();
    return table;
}

OptionTable& TwoToneDecodeCallDisplayOptions() {
    static OptionTable table = MakeOptionTable({{0, "-----"}, {1, "OFF"}, {2, "Blink"}, {3, "ON"}});
    return table;
}

OptionTable& TwoToneDecodeAfMuteOptions() {
    // Key 2 has no row, so "Open" is row 2 with key 3; find rows by key and not by position.
    static OptionTable table = MakeOptionTable({{0, "-----"}, {1, "Close"}, {3, "Open"}});
    return table;
}

OptionTable& TwoToneDecodeLedModeOptions() {
    // The "OFF" key, 255, stands second, so keys do not rise with the rows here either.
    static OptionTable table = MakeOptionTable({{kTwoToneLedModeBlank, "------"},
                                                {kTwoToneLedModeOff, "OFF"},
                                                {kTwoToneLedModeLighting, "Lighting"},
                                                {2, "Flash(Slow)"},
                                                {3, "Flash(Mid)"},
                                                {4, "Flash(Fast)"},
                                                {5, "User"}});
    return table;
}

OptionTable& TwoToneDecodeLedColorOptions() {
    static OptionTable table = MakeOptionTable({{1, "Red"}, {2, "Green"}, {3, "Yellow"}});
    return table;
}

OptionTable& TwoToneDecodeLedColorBlank() {
    static OptionTable table = MakeOptionTable({{0, "------"}});
    return table;
}

OptionTable& TwoToneDecodeAlertModeOptions() {
    static OptionTable table = MakeOptionTable({{0, "OFF"}, {1, "Single"}, {2, "Step"}, {3, "Repeat"}});
    return table;
}

OptionTable& TwoToneDecodeAlertRepeatOptions() {
    static OptionTable table = [] {
        OptionTable rows{{kTwoToneAlertRepeatEndless, "Endless", ""}};
        // Starts at 2, so key 1 has no row and "2 times" directly follows "Endless".
        for (int times = 2; times <= 15; ++times)
            rows.push_back({times, FormatString("%d times", times), ""});
        return Ended(std::move(rows));
    }();
    return table;
}

OptionTable& TwoToneDecodeAlertBeepOptions() {
    static OptionTable table = [] {
        OptionTable rows{{kTwoToneAlertBeepNone, "-", ""}};
        for (int beep = 1; beep <= 10; ++beep)
            rows.push_back({beep, std::string(1, static_cast<char>('A' + beep - 1)), ""});
        return Ended(std::move(rows));
    }();
    return table;
}

const std::string& TwoToneDecodeBlankText() {
    static const std::string text = "------";
    return text;
}

// The returned references are dropped, as the calls matter just for building the tables. A table
// left out here would still be built, but at its first use instead of at start-up.
void BuildTwoToneListTables() {
    TwoToneEncodeToneOptions();
    TwoToneDecodeToneOptions();
    TwoToneDecodeCallDisplayOptions();
    TwoToneDecodeAfMuteOptions();
    TwoToneDecodeLedModeOptions();
    TwoToneDecodeLedColorOptions();
    TwoToneDecodeLedColorBlank();
    TwoToneDecodeAlertModeOptions();
    TwoToneDecodeAlertRepeatOptions();
    TwoToneDecodeAlertBeepOptions();
}
