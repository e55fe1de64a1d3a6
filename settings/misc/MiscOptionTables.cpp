/*
 * Builds the key and label rows behind the settings combos. Each accessor keeps its table in a
 * function-local static, so the first call builds it and later calls return a reference to the
 * same object, with whatever was changed in it since. Evenly spaced keys come from Series,
 * irregular ones from Rows, and short fixed lists are written out. Readers must find a row by its
 * key, because in several tables the key differs from the row's position.
 */
#include "settings/misc/MiscOptionTables.h"

#include "platform/sys/core/TextUtil.h"

#include <functional>

namespace {

// The listed keys, each labelled label(key).
OptionTable Rows(std::initializer_list<int> keys, const std::function<std::string(int)>& label) {
    // Rows keep the order of the listed keys, and label runs once for each key.
    OptionTable table;
    for (int key : keys)
        table.push_back({key, label(key), ""});
    // The end row lets code that holds only a pointer to the first row know where to stop, so no
    // real key may equal kOptionEnd.
    table.push_back({kOptionEnd, "", ""});
    return table;
}

// Both bounds are included when the step lands on last: 0, 75, 5 gives 16 rows and the end row.
// The step must be positive or the loop cannot advance; first above last gives the end row alone.
OptionTable Series(int first, int last, int step, const std::function<std::string(int)>& label) {
    OptionTable table;
    for (int key = first; key <= last; key += step)
        table.push_back({key, label(key), ""});
    table.push_back({kOptionEnd, "", ""});
    return table;
}

// Returned by value, so each caller owns its copy. Key 1 is "Disable" and stands first, so row 0
// stores 1 and row 1 stores 0.
OptionTable DisableEnable() {
    return MakeOptionTable({{1, "Disable"}, {0, "Enable"}});
}

// Keys 2, 4, ... 240: half seconds as "0.5 sec" ... "60.0 sec".
OptionTable ResumeTimes() {
    // A key counts quarter seconds and the step of 2 leaves out the odd ones: key 2 gives 0.5, key
    // 6 gives 1.5, key 240 gives 60.0.
    return Series(2, 240, 2, [](int key) { return FormatString("%2.1f sec", key * 0.25); });
}

} // namespace

// Every expansion has a static of its own, so translating one combo's rows leaves the others alone
// although they start out equal.
#define HS_DISABLE_ENABLE(Name)                                                                              \
    OptionTable& Name() {                                                                                    \
        static OptionTable table = DisableEnable();                                                          \
        return table;                                                                                        \
    }

HS_DISABLE_ENABLE(KeyBeepOptions)
HS_DISABLE_ENABLE(RadioToRadioCloneOptions)
HS_DISABLE_ENABLE(Pri1DualWatchOptions)
HS_DISABLE_ENABLE(Pri2DualWatchOptions)
HS_DISABLE_ENABLE(DualWatchTalkBackOptions)
HS_DISABLE_ENABLE(FmScanPri2OverwriteOptions)
HS_DISABLE_ENABLE(Pri2ChBeepOptions)
HS_DISABLE_ENABLE(DualWatchBeepOptions)
HS_DISABLE_ENABLE(PrxsBeepOptions)
HS_DISABLE_ENABLE(BellOptions)
HS_DISABLE_ENABLE(ExternalPttOptions)
HS_DISABLE_ENABLE(HookFunctionOptions)
HS_DISABLE_ENABLE(OffHookCall4Options)
HS_DISABLE_ENABLE(OnHookCall5Options)
HS_DISABLE_ENABLE(IgnitionSenseOptions)
HS_DISABLE_ENABLE(HornAlertOneTimeOptions)

#undef HS_DISABLE_ENABLE

OptionTable& PowerOnConditionOptions() {
    // Keys jump from 5 to 16, so "Scan" is row 6 but stores 16. PowerOnCondCombo names several of
    // these keys by number; a change here must be made there too.
    static OptionTable table = MakeOptionTable({{0, "Backup"},
                                                {1, "CH Position"},
                                                {2, "PRI-1 CH"},
                                                {3, "PRI-2 CH"},
                                                {4, "Power ON CH"},
                                                {5, "Group01"},
                                                {16, "Scan"},
                                                {17, "Group Scan"},
                                                {18, "DW"},
                                                {19, "Follow Me Scan"}});
    return table;
}

OptionTable& PowerOnGroupNameOptions() {
    // Keys count from 0 and labels from 1: key 0 reads "Grp01", key 31 "Grp32".
    static OptionTable table = Series(0, 31, 1, [](int group) { return FormatString("Grp%02d", group + 1); });
    return table;
}

OptionTable& PowerOnChannelLabelOptions() {
    // All 32 rows read the same; only the key tells them apart.
    static OptionTable table = Series(0, 31, 1, [](int) { return std::string("CH"); });
    return table;
}

OptionTable& BeepLevelOptions() {
    static OptionTable table = Series(0, 15, 1, [](int level) { return std::to_string(level); });
    return table;
}

OptionTable& ExternalMicOptions() {
    static OptionTable table = MakeOptionTable({{1, "Speaker Mic"}, {0, "Speaker Mic(DC)"}});
    return table;
}

OptionTable& DualWatchTimeOptions() {
    // Keys are tenths of a second, so 5 reads "0.5 sec" and 75 "7.5 sec".
    static OptionTable table = Series(0, 75, 5, [](int tenths) {
        return tenths == 0 ? std::string("Disable") : FormatString("%.1f sec", tenths / 10.0);
    });
    return table;
}

OptionTable& DualWatchResumeTime1Options() {
    static OptionTable table = ResumeTimes();
    return table;
}

OptionTable& DualWatchResumeTime2Options() {
    static OptionTable table = ResumeTimes();
    return table;
}

OptionTable& DualWatchRevertChOptions() {
    static OptionTable table = MakeOptionTable({{0, "PRI-1"}, {1, "PRI-2"}, {2, "Start CH"}});
    return table;
}

OptionTable& BusyAlertOptions() {
    static OptionTable table = MakeOptionTable({{0, "Single"}, {1, "Continuous"}});
    return table;
}

OptionTable& EncrCarrierFreqOptions() {
    // Key 1 is not in use, so from the second row on the key is one more than the row's position.
    static OptionTable table =
        MakeOptionTable({{0, "2850 Hz"}, {2, "3290 Hz"}, {3, "3339 Hz"}, {4, "3388 Hz"}});
    return table;
}

OptionTable& PrxsModeOptions() {
    static OptionTable table = MakeOptionTable({{0, "TRX"}, {1, "RX"}, {2, "TX"}});
    return table;
}

OptionTable& PrxsTxTimeOptions() {
    static OptionTable table = MakeOptionTable({{0, "25 sec"}, {1, "55 sec"}});
    return table;
}

OptionTable& CtcssTailEliminationOptions() {
    static OptionTable table =
        MakeOptionTable({{0, "Disable"}, {1, "No Tone"}, {2, "120/240 deg"}, {3, "180 deg"}});
    return table;
}

OptionTable& TailEliminationTimeOptions() {
    // Keys count tens of milliseconds: 10 reads "100 msec", 25 "250 msec".
    static OptionTable table = Series(10, 25, 1, [](int tens) { return FormatString("%d msec", tens * 10); });
    return table;
}

OptionTable& OffHookScanOptions() {
    // Here 0 enables, while in the signaling table below 1 does.
    static OptionTable table = MakeOptionTable({{0, "Scan Enable"}, {1, "Scan Disable"}});
    return table;
}

OptionTable& OffHookSignalingOptions() {
    static OptionTable table = MakeOptionTable({{1, "Sig. Enable"}, {0, "Sig. Off"}});
    return table;
}

OptionTable& HornAlertTimeOptions() {
    static OptionTable table = Rows(
        {0, 1, 2, 3, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150},
        [](int seconds) { return seconds == 0 ? std::string("No Limit") : FormatString("%d sec", seconds); });
    return table;
}
