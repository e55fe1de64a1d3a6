/*
 * Builds the option tables of the 5-tone system screen, lists of rows that pair an integer key
 * with the text shown for it. The helpers generate the regular rows and append the closing
 * kOptionEnd row, while irregular lists are written out by hand. Accessors that return a reference
 * keep their table in a function-local static, built on the first call and shared by later
 * callers, so a change made through the reference is seen by all of them.
 * FiveToneFormatsWithoutTp40 instead filters the format table into a fresh copy, and
 * BuildFiveToneSystemTables calls the accessors in one pass so that later calls find the tables
 * built.
 */
#include "signalling/fivetonesystem/FiveToneSystemOptionTables.h"

#include "platform/sys/core/TextUtil.h"

namespace {

// Used both for the row in FiveToneFormat and for the filter in FiveToneFormatsWithoutTp40, so the
// two can't drift apart.
constexpr int kTp40 = 12;

// Takes the table by value and returns it with the end row added. It must be the last step, since
// rows pushed afterwards would lie behind the end mark.
OptionTable Ended(OptionTable table) {
    table.push_back({kOptionEnd, "", ""});
    return table;
}

// Rows key 0 .. 15 labelled with the key's upper-case hexadecimal digit.
OptionTable ToneDigits(OptionTable rows = {}) {
    // Rows passed in stay ahead of the digits, so a special entry such as 255 heads the list. They
    // must not hold an end row yet. Key 10 reads "A" and key 15 reads "F".
    for (int key = 0; key <= 15; ++key)
        rows.push_back({key, FormatString("%X", key), ""});
    return Ended(std::move(rows));
}

// 0 "------", then key step*k labelled "<label*k> <unit>" for k = 1-15.
OptionTable SteppedTimes(int keyStep, int labelStep, const char* unit) {
    // Key and label step separately because the key's unit may differ from the shown one. With
    // steps 10 and 100 and "msec", k = 3 gives key 30 reading "300 msec", and the last row is key
    // 150 reading "1500 msec".
    OptionTable rows{{0, "------", ""}};
    for (int k = 1; k <= 15; ++k)
        rows.push_back({keyStep * k, FormatString("%d %s", labelStep * k, unit), ""});
    return Ended(std::move(rows));
}

// k: "k+1", the encode entries 1-32.
OptionTable EncodeNumbers(OptionTable rows = {}) {
    // Keys count from 0 but labels from 1: key 0 reads "1" and key 31 reads "32".
    for (int key = 0; key <= 31; ++key)
        rows.push_back({key, FormatString("%d", key + 1), ""});
    return Ended(std::move(rows));
}

} // namespace

OptionTable& FiveToneFormat() {
    static OptionTable table = MakeOptionTable({{0, "ZVEI1"},
                                                {1, "ZVEI2"},
                                                {2, "ZVEI3"},
                                                {3, "PZVEI"},
                                                {4, "DZVEI"},
                                                {5, "PDZVEI"},
                                                {6, "CCIR1"},
                                                {7, "CCIR2"},
                                                {8, "PCCIR"},
                                                {9, "EEA"},
                                                {10, "EIA"},
                                                {11, "NATEL"},
                                                {kTp40, "TP40"},
                                                {13, "User1"},
                                                {14, "User2"}});
    return table;
}

OptionTable& FiveToneSystemRepeaterCodeOptions() {
    // 255 lies outside the entry keys 0-31, so "--" can't clash with an entry. The Call/ID list
    // below has no such row.
    static OptionTable table = EncodeNumbers({{255, "--", ""}});
    return table;
}

OptionTable& FiveToneSystemCallIdCodeOptions() {
    static OptionTable table = EncodeNumbers();
    return table;
}

OptionTable& FiveToneSystemMoniSwOptions() {
    static OptionTable table = MakeOptionTable({{0, "-----"}, {1, "Open"}, {2, "Close"}, {3, "Both"}});
    return table;
}

OptionTable& FiveToneSystemChSwOptions() {
    // Unlike the Moni list above, this one has no row for key 0, so a lookup of 0 finds no text
    // here.
    static OptionTable table = MakeOptionTable({{1, "Open"}, {2, "Close"}});
    return table;
}

OptionTable& FiveToneSystemIdFlowOptions() {
    // The rows are not in key order, so a row's position can't stand in for its key: the first row
    // has key 3 and the last has key 0.
    static OptionTable table = MakeOptionTable({{3, "ID"}, {1, "Call+ID"}, {2, "ID+Call"}, {0, "Call"}});
    return table;
}

OptionTable& FiveToneSystemAniTransOptions() {
    // Key 3 combines the bits of 1 and 2, matching "Both". The row for 2 stands before the row for
    // 1.
    static OptionTable table = MakeOptionTable({{0, "------"}, {2, "Pressed"}, {1, "Released"}, {3, "Both"}});
    return table;
}

OptionTable& FiveToneSystemStatusModeOptions() {
    static OptionTable table = MakeOptionTable({{0, "------"}, {1, "ID+Sta"}, {2, "Call+Sta"}});
    return table;
}

OptionTable& FiveToneSystemStatusDigitOptions() {
    static OptionTable table = MakeOptionTable({{0, "1"}, {1, "2"}});
    return table;
}

OptionTable& FiveToneSystemMinDigitOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        // The label is one more than the key: key 2 reads "3" and key 7 reads "8".
        for (int key = 2; key <= 7; ++key)
            rows.push_back({key, FormatString("%d", key + 1), ""});
        return Ended(std::move(rows));
    }();
    return table;
}

OptionTable& FiveToneSystemMoniModeOptions() {
    // Key 3 is again the sum of 1 and 2, here "Sub" and "5Tone" together.
    static OptionTable table = MakeOptionTable({{0, "------"}, {2, "5Tone"}, {1, "Sub"}, {3, "5T+Sub"}});
    return table;
}

OptionTable& FiveToneSystemRepToneOptions() {
    static OptionTable table = ToneDigits();
    return table;
}

OptionTable& FiveToneSystemGrpToneOptions() {
    // Same rows as the Rep Tone list but a table of its own, so a change to one leaves the other
    // as it was.
    static OptionTable table = ToneDigits();
    return table;
}

OptionTable& FiveToneSystemLastGapToneOptions() {
    static OptionTable table = ToneDigits({{255, "-", ""}});
    return table;
}

OptionTable& FiveToneSystemAutoResetTimeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Disable"}, {1, "sec"}});
    return table;
}

OptionTable& FiveToneSystemPeriodicAniTimeOptions() {
    static OptionTable table = [] {
        OptionTable rows{{0, "------", ""}};
        // The keys 5 to 75 all read just "sec", because the seconds depend on the system's lockout
        // period. FiveTonePeriodicAniOptions gives the list with the numbers filled in.
        for (int k = 1; k <= 15; ++k)
            rows.push_back({5 * k, "sec", ""});
        return Ended(std::move(rows));
    }();
    return table;
}

OptionTable& FiveToneSystemAniLockoutPeriodOptions() {
    // Key and label agree here: key 5 reads "5 sec" and key 75 reads "75 sec".
    static OptionTable table = SteppedTimes(5, 5, "sec");
    return table;
}

OptionTable& FiveToneSystemTranspondDelayOptions() {
    static OptionTable table = SteppedTimes(10, 100, "msec");
    return table;
}

// Tenths of a second; 255 is no limit.
OptionTable& FiveToneSystemClearToTranspondOptions() {
    static OptionTable table = [] {
        OptionTable rows{{0, "------", ""}, {255, "No Limit", ""}};
        // Division gives the whole seconds and the remainder the tenth: key 7 reads "0.7 sec" and
        // key 150 reads "15.0 sec". The loop must stay below 255, which already means "No Limit".
        for (int k = 1; k <= 150; ++k)
            rows.push_back({k, FormatString("%d.%d sec", k / 10, k % 10), ""});
        return Ended(std::move(rows));
    }();
    return table;
}

OptionTable& FiveToneSystemAutoTxTimeOptions() {
    // The single row supplies only the unit text, and the number is not part of the table.
    static OptionTable table = MakeOptionTable({{0, "sec"}});
    return table;
}

OptionTable& FiveToneSystemMsecOptions() {
    static OptionTable table = MakeOptionTable({{0, "------"}, {1, "msec"}});
    return table;
}

OptionTable& FiveToneSystemAckDecTimeOptions() {
    // Ten key units make one second, so key 10 reads "1 sec" and key 150 reads "15 sec".
    static OptionTable table = SteppedTimes(10, 1, "sec");
    return table;
}

OptionTable& FiveToneSystemAckRetryOptions() {
    static OptionTable table = [] {
        // Key 1 has its own row because its wording doesn't fit the "%d times" pattern, so the
        // loop starts at 2.
        OptionTable rows{{0, "------", ""}, {1, "Once", ""}};
        for (int k = 2; k <= 15; ++k)
            rows.push_back({k, FormatString("%d times", k), ""});
        return Ended(std::move(rows));
    }();
    return table;
}

OptionTable& FiveToneToneTableTitles() {
    static OptionTable table =
        MakeOptionTable({{0, "Repeater Tone Table Format"}, {1, "Call/ID Tone Table Format"}});
    return table;
}

OptionTable& FiveToneCodeNumberTitles() {
    static OptionTable table =
        MakeOptionTable({{0, "Repeater Code No."}, {1, "Call Code No."}, {2, "ID Code No."}});
    return table;
}

OptionTable& FiveToneNumberLabels() {
    static OptionTable table = [] {
        OptionTable rows;
        // Here key and label are equal, key 1 reading "No.1", whereas EncodeNumbers starts at key
        // 0. An encode key needs 1 added before it is looked up in this table.
        for (int key = 1; key <= 32; ++key)
            rows.push_back({key, FormatString("No.%d", key), ""});
        return Ended(std::move(rows));
    }();
    return table;
}

OptionTable& FiveToneGroupRowLabel() {
    static OptionTable table = MakeOptionTable({{0, "Grp"}});
    return table;
}

OptionTable& FiveToneTranspondCodeTitle() {
    static OptionTable table = MakeOptionTable({{0, "Transpond ENC Code"}});
    return table;
}

OptionTable& FiveToneListProfileSections() {
    static OptionTable table{{1, "Tone5_System", ""}, {2, "Tone5_Encode", ""}, {3, "Tone5_Decode", ""}};
    return table;
}

OptionTable FiveToneFormatsWithoutTp40() {
    OptionTable rows;
    // Keys are kept as they are, so "User1" stays 13 and "User2" stays 14 although 12 is gone. The
    // result is a separate copy, and changing it leaves the shared format table alone.
    for (const OptionItem& row : FiveToneFormat())
        if (row.key != kTp40)
            rows.push_back(row);
    return rows;
}

void BuildFiveToneSystemTables() {
    // The list holds plain function pointers, and the returned references are dropped because the
    // call itself builds the static. A table that is already built is not built again, so repeated
    // calls do no harm. An accessor left out of the list would still work, building its table at
    // first use.
    for (OptionTable& (*table)() : {FiveToneFormat,
                                    FiveToneSystemRepeaterCodeOptions,
                                    FiveToneSystemCallIdCodeOptions,
                                    FiveToneSystemMoniSwOptions,
                                    FiveToneSystemChSwOptions,
                                    FiveToneSystemIdFlowOptions,
                                    FiveToneSystemAniTransOptions,
                                    FiveToneSystemStatusModeOptions,
                                    FiveToneSystemStatusDigitOptions,
                                    FiveToneSystemMinDigitOptions,
                                    FiveToneSystemMoniModeOptions,
                                    FiveToneSystemRepToneOptions,
                                    FiveToneSystemGrpToneOptions,
                                    FiveToneSystemLastGapToneOptions,
                                    FiveToneSystemAutoResetTimeOptions,
                                    FiveToneSystemPeriodicAniTimeOptions,
                                    FiveToneSystemAniLockoutPeriodOptions,
                                    FiveToneSystemTranspondDelayOptions,
                                    FiveToneSystemClearToTranspondOptions,
                                    FiveToneSystemAutoTxTimeOptions,
                                    FiveToneSystemMsecOptions,
                                    FiveToneSystemAckDecTimeOptions,
                                    FiveToneSystemAckRetryOptions,
                                    FiveToneToneTableTitles,
                                    FiveToneCodeNumberTitles,
                                    FiveToneNumberLabels,
                                    FiveToneGroupRowLabel,
                                    FiveToneTranspondCodeTitle,
                                    FiveToneListProfileSections})
        table();
}
