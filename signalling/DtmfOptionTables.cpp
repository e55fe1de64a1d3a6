/*
 * Holds the option lists of the DTMF screens, each row pairing a stored key with its label. A
 * table is a function-local static, built on the first call and then handed out by reference, so a
 * change made through one caller is seen by the others. Short lists are written out, while digits
 * and times are generated in loops. BuildDtmfTables calls the functions once to have the tables
 * built ahead of use. Keys often differ from row positions, so look a row up by its key.
 */
#include "signalling/DtmfOptionTables.h"

#include "platform/sys/core/TextUtil.h"
#include "ui/options/DtmfAniOptionTables.h"

namespace {

// A character's position is its key: A is 10, D is 13, * is 14 and # is 15, so the order must not
// change.
constexpr const char* kDtmfDigits = "0123456789ABCD*#";

// The rows given, then the sixteen digits, then the end row.
OptionTable DigitTable(OptionTable head) {
    for (int code = 0; code < 16; ++code)
        head.push_back({code, std::string(1, kDtmfDigits[code]), ""});
    // Rows pushed by hand need their own end row, and it must come last.
    head.push_back({kOptionEnd, "", ""});
    return head;
}

} // namespace

OptionTable& DtmfDialKeypadOptions() {
    // Key 0 is "Enable" and 1 is "Disable", so the key cannot be read as an on flag; the side
    // tone, split code and auto reset beep tables do the same.
    static OptionTable table = MakeOptionTable({{0, "Enable"}, {1, "Disable"}});
    return table;
}

OptionTable& DtmfDialSideToneOptions() {
    static OptionTable table = MakeOptionTable({{0, "Enable"}, {1, "Disable"}});
    return table;
}

OptionTable& DtmfDialSplitCodeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Enable"}, {1, "Disable"}});
    return table;
}

OptionTable& DtmfDialPauseCodeOptions() {
    // 255 lies outside the digit keys 0 to 15 and must stay equal to DTMFPauseCodeCombo::kDisable,
    // which is compared with the selected key.
    static OptionTable table = DigitTable({{255, "Disable", ""}});
    return table;
}

OptionTable& DtmfDialPauseTimeOptions() {
    static OptionTable table = [] {
        // The blank row must stay first, since DTMFPauseCodeCombo finds it by row index 0.
        OptionTable rows{{0, "", ""}};
        // Keys count tenths of a second: 5 gives "0.5 sec", 15 gives "1.5 sec" and the last, 75,
        // gives "7.5 sec".
        for (int tenths = 5; tenths <= 75; tenths += 5)
            rows.push_back({tenths, FormatString("%d.%d sec", tenths / 10, tenths % 10), ""});
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}

OptionTable& DtmfDialDelayTimeOptions() {
    // Keys count steps of 50 ms, so key 6 is 300 ms.
    static OptionTable table = MakeOptionTable({{1, "50 mS"}, {2, "100 mS"}, {6, "300 mS"}, {10, "500 mS"}});
    return table;
}

OptionTable& DtmfDialSpeedOptions() {
    // Keys are the milliseconds themselves. The digit rates match a tone and an equal gap per
    // digit: at 50 ms a digit takes 100 ms, giving 10 a second.
    static OptionTable table = MakeOptionTable({{25, "25 mS (20dgt)"},
                                                {33, "33 mS (15dgt)"},
                                                {50, "50 mS (10dgt)"},
                                                {66, "66 mS (7.5dgt)"},
                                                {100, "100 mS (5dgt)"}});
    return table;
}

OptionTable& DtmfPageDecodeLedOptions() {
    static OptionTable table = MakeOptionTable({{0, "Normal"},
                                                {1, "Lighting"},
                                                {2, "Flash(Slow)"},
                                                {3, "Flash(Middle)"},
                                                {4, "Flash(Fast)"},
                                                {5, "User"}});
    return table;
}

OptionTable& DtmfPageLedColorOptions() {
    static OptionTable table = MakeOptionTable({{1, "Red"}, {2, "Green"}, {3, "Yellow"}});
    return table;
}

OptionTable& DtmfPageAlertTypeOptions() {
    static OptionTable table = MakeOptionTable({{0, "None"}, {1, "Beep"}});
    return table;
}

OptionTable& DtmfPageAlertModeOptions() {
    // No row has key 2; "Repeat" is key 3.
    static OptionTable table = MakeOptionTable({{0, "ON"}, {1, "Single"}, {3, "Repeat"}});
    return table;
}

OptionTable& DtmfPageAlertRepeatOptions() {
    // The key is not the count: key 2 means 3 times and key 3 means 5 times.
    static OptionTable table = MakeOptionTable({{1, "Once"}, {2, "3 times"}, {3, "5 times"}});
    return table;
}

OptionTable& DtmfPageBeepToneOptions() {
    static OptionTable table =
        MakeOptionTable({{0, "None"}, {1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"}, {6, "F"}});
    return table;
}

OptionTable& DtmfPageAnswerBackOptions() {
    static OptionTable table = MakeOptionTable({{0, "Disable"}, {2, "Code"}, {1, "Tone"}});
    return table;
}

OptionTable& DtmfPageAutoResetBeepOptions() {
    static OptionTable table = MakeOptionTable({{0, "Enable"}, {1, "Disable"}});
    return table;
}

OptionTable& DtmfPageAutoResetTimeOptions() {
    static OptionTable table = [] {
        // Keys count half seconds, so 1 sec is key 2 and 60 sec is key 120; key 0 is left for
        // "Endless".
        OptionTable rows{{0, "Endless", ""}};
        for (int seconds = 1; seconds <= 60; ++seconds)
            rows.push_back({2 * seconds, FormatString("%d sec", seconds), ""});
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}

OptionTable& DtmfPageReviveTypeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Before Code"}, {1, "After Code"}});
    return table;
}

OptionTable& DtmfPageDigitOptions() {
    // With no rows ahead of the digits, row index and key agree here, unlike in the pause code
    // table.
    static OptionTable table = DigitTable({});
    return table;
}

OptionTable& DtmfPageCodeTypeOptions() {
    // The keys work as bits: 1 encodes, 2 decodes and 3 does both. There is no row for 0.
    static OptionTable table = MakeOptionTable({{3, "Enc & Dec"}, {1, "Encode"}, {2, "Decode"}});
    return table;
}

OptionTable& DtmfPageDecodeActionOptions() {
    static OptionTable table = MakeOptionTable({{0, "Normal"}, {1, "Alarm"}, {2, "Stun"}, {3, "Kill"}});
    return table;
}

OptionTable& DtmfPageAniTypeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Page"}, {1, "Page + ANI"}});
    return table;
}

void BuildDtmfTables() {
    using Source = OptionTable& (*)();
    // The returned references are dropped, as the calls matter only for building the statics. A
    // table left out of this list would still be built, but only at its first use.
    for (Source table :
         {DtmfAniTypeOptions,          DtmfAniTransmitOptions,       DtmfAniDelayTimeOptions,
          DtmfAniSpeedOptions,         DtmfAniIdRecordOptions,       DtmfDialKeypadOptions,
          DtmfDialSideToneOptions,     DtmfDialSplitCodeOptions,     DtmfDialPauseCodeOptions,
          DtmfDialPauseTimeOptions,    DtmfDialDelayTimeOptions,     DtmfDialSpeedOptions,
          DtmfPageDecodeLedOptions,    DtmfPageLedColorOptions,      DtmfPageAlertTypeOptions,
          DtmfPageAlertModeOptions,    DtmfPageAlertRepeatOptions,   DtmfPageBeepToneOptions,
          DtmfPageAnswerBackOptions,   DtmfPageAutoResetBeepOptions, DtmfPageAutoResetTimeOptions,
          DtmfPageReviveTypeOptions,   DtmfPageDigitOptions,         DtmfPageCodeTypeOptions,
          DtmfPageDecodeActionOptions, DtmfPageAniTypeOptions})
        table();
}
