/*
 * Supplies the key and label lists for the 5-tone common pages. An accessor returns a
 * function-local static by reference, so its list is built on the first call and later callers
 * share the same rows. Fixed lists are complete from then on; generated ones start as blank rows
 * and are filled in place by the writer function of their page. That writer has to run before such
 * a list is used, because the blank rows include no end row. BuildFiveToneCommonTables calls the
 * accessors once so that the lists exist early.
 */
#include "signalling/fivetone/FiveToneCommonOptionTables.h"

#include "platform/sys/core/TextUtil.h"

#include <functional>

namespace {

// "Disable", the keys 1 to 255 and the end row: 1 + 255 + 1.
constexpr int kTimingRows = 257;
// The keys 1 to 254 and the end row.
constexpr int kAutoTxRows = 255;
// "Disable", 32 encode entries and the end row.
constexpr int kEncodeCodeRows = 34;
// Lies outside the entry keys 0 to 31, because 0 already means the first entry.
constexpr int kEncodeDisable = 255;
// Serves as both key and row index, which works because the two are equal in a list made by
// WriteTiming.
constexpr int kNoLimit = 255;

using Label = std::function<std::string(int)>;

// Returns a new table at each call, so the three pages own separate lists and base texts saved in
// one do not reach another.
OptionTable SimpleAdvanced() {
    return MakeOptionTable({{0, "Simple"}, {1, "Advanced"}});
}

// The sense is inverted: 1 switches off and 0 switches on. "Disable" still comes first, so the key
// is not the row position.
OptionTable DisableEnable() {
    return MakeOptionTable({{1, "Disable"}, {0, "Enable"}});
}

// The head rows, then key n labelled label(n) for n = first .. last, then the end row.
OptionTable Series(OptionTable head, int first, int last, const Label& label) {
    // Both ends are included. A head of one row with keys 0 to 15 gives 17 choices and the end
    // row, 18 rows in all. The head is taken by value, so it can be extended and returned.
    for (int key = first; key <= last; ++key)
        head.push_back({key, label(key), ""});
    head.push_back({kOptionEnd, "", ""});
    return head;
}

std::string Decimal(int n) {
    return FormatString("%d", n);
}

// Gives 10 as "A" and 15 as "F"; the cast is there because %X expects an unsigned argument.
std::string HexDigit(int n) {
    return FormatString("%X", static_cast<unsigned>(n));
}

std::string Msec(int milliseconds) {
    return FormatString("%d msec", milliseconds);
}

std::string Seconds(int seconds) {
    return FormatString("%d sec", seconds);
}

// Storage of a generated table: rows of key 0 and no text until a page writes them.
OptionTable Unwritten(int rows) {
    // The writers only index into these rows and never append, so the count given here must be the
    // same one their loops and end row use.
    return OptionTable(static_cast<std::size_t>(rows), OptionItem{0, "", ""});
}

// The row's key and label; its base text stays as a translation saved it.
void WriteRow(OptionTable& table, int row, int key, std::string label) {
    // The row must already exist in the table. Assigning the two fields singly, not the whole
    // item, is what keeps the base text.
    OptionItem& item = table[static_cast<std::size_t>(row)];
    item.key = key;
    item.label = std::move(label);
}

void WriteEndRow(OptionTable& table, int row) {
    // Replaces the whole item, so unlike WriteRow it clears the base text as well.
    table[static_cast<std::size_t>(row)] = {kOptionEnd, "", ""};
}

// 0 "Disable", key k labelled label(k) for k = 1 .. 255, the end row.
void WriteTiming(OptionTable& table, const Label& label) {
    // Row index and key are the same number here: key 255 is in row 255 and the end row in row
    // 256. The table must have kTimingRows rows.
    WriteRow(table, 0, 0, "Disable");
    for (int key = 1; key < kTimingRows - 1; ++key)
        WriteRow(table, key, key, label(key));
    WriteEndRow(table, kTimingRows - 1);
}

Label TimesMsec(int step) {
    // The step is captured by value, so the label function stays usable after this returns. A step
    // of 20 labels key 3 "60 msec" and key 255 "5100 msec".
    return [step](int key) { return Msec(step * key); };
}

Label TenthsOfSecond(const char* format) {
    // Only the pointer is captured, so the format must outlive the label function; the callers
    // pass string literals. With "%.1f sec", key 7 reads "0.7 sec" and key 255 "25.5 sec".
    return [format](int key) { return FormatString(format, key * 0.1); };
}

} // namespace

// ---- Page 1 -------------------------------------------------------------------

OptionTable& FiveToneCommonSetupTypeOptions1() {
    static OptionTable table = SimpleAdvanced();
    return table;
}

OptionTable& FiveToneCommonBeepRepeatIntervalOptions() {
    static OptionTable table = Series({{0, "Continuous", ""}}, 1, 255, Seconds);
    return table;
}

OptionTable& FiveToneCommonCallBeepLevelOptions() {
    // "Normal" takes the first row with key 255, so level 0 is in row 1 and a selection has to be
    // looked up by key.
    static OptionTable table = Series({{255, "Normal", ""}}, 0, 15, Decimal);
    return table;
}

OptionTable& FiveToneCommonDecodePrecisionOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        // Splits the key into whole and tenth with integer arithmetic: key 35 gives 3 and 5, hence
        // "3.5 %". Steps of 5 from 10 to 50 make nine choices.
        for (int key = 10; key <= 50; key += 5)
            rows.push_back({key, FormatString("%d.%d %%", key / 10, key % 10), ""});
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}

OptionTable& FiveToneCommonIdRecordOptions() {
    static OptionTable table = DisableEnable();
    return table;
}

OptionTable& FiveToneCommonAccBackupOptions() {
    static OptionTable table = DisableEnable();
    return table;
}

OptionTable& FiveToneCommonFirstLeadInToneOptions() {
    static OptionTable table = Unwritten(kTimingRows);
    return table;
}

OptionTable& FiveToneCommonLeadInToneGapTimeOptions() {
    static OptionTable table = Unwritten(kTimingRows);
    return table;
}

OptionTable& FiveToneCommonStatusGapTimeOptions() {
    static OptionTable table = Unwritten(kTimingRows);
    return table;
}

// Can run any number of times: it rewrites the same rows, so the tables do not grow. The three
// lists read alike but stay separate tables.
void WriteFiveToneCommonPage1Tables() {
    WriteTiming(FiveToneCommonFirstLeadInToneOptions(), TimesMsec(10));
    WriteTiming(FiveToneCommonLeadInToneGapTimeOptions(), TimesMsec(10));
    WriteTiming(FiveToneCommonStatusGapTimeOptions(), TimesMsec(10));
}

// ---- Page 2 -------------------------------------------------------------------

OptionTable& FiveToneCommonSetupTypeOptions2() {
    static OptionTable table = SimpleAdvanced();
    return table;
}

OptionTable& FiveToneCommonTranspondAckRetryOptions() {
    static OptionTable table =
        Series({{0, "Disable", ""}}, 1, 15, [](int key) { return FormatString("%d times", key); });
    return table;
}

OptionTable& FiveToneCommonPttCallOptions() {
    static OptionTable table = DisableEnable();
    return table;
}

OptionTable& FiveToneCommonTenMsecOptions() {
    static OptionTable table = Unwritten(kTimingRows);
    return table;
}

OptionTable& FiveToneCommonExtendFirstOptions() {
    static OptionTable table = Unwritten(kTimingRows);
    return table;
}

OptionTable& FiveToneCommonLeadOutDelayOptions() {
    static OptionTable table = Unwritten(kTimingRows);
    return table;
}

OptionTable& FiveToneCommonAckDecodeTimeOptions() {
    static OptionTable table = Unwritten(kTimingRows);
    return table;
}

OptionTable& FiveToneCommonAutoTxTimeOptions() {
    static OptionTable table = Unwritten(kAutoTxRows);
    return table;
}

OptionTable& FiveToneCommonEncodeCodeOptions() {
    static OptionTable table = Unwritten(kEncodeCodeRows);
    return table;
}

// The same key means a different time in each timing list: key 10 reads "100 msec", "200 msec",
// "1.0 sec" and "50 msec" in the order of the four calls below.
void WriteFiveToneCommonPage2Tables() {
    WriteTiming(FiveToneCommonTenMsecOptions(), TimesMsec(10));
    WriteTiming(FiveToneCommonExtendFirstOptions(), TimesMsec(20));
    WriteTiming(FiveToneCommonAckDecodeTimeOptions(), TenthsOfSecond("%.1f sec"));
    WriteTiming(FiveToneCommonLeadOutDelayOptions(), TimesMsec(5));
    // Keys count from 0 and labels from 1: row 1 has key 0 and reads "Enc-1", row 32 has key 31
    // and reads "Enc-32". The end row is row 33.
    OptionTable& codes = FiveToneCommonEncodeCodeOptions();
    WriteRow(codes, 0, kEncodeDisable, "Disable");
    for (int row = 1; row < kEncodeCodeRows - 1; ++row)
        WriteRow(codes, row, row - 1, FormatString("Enc-%d", row));
    WriteEndRow(codes, kEncodeCodeRows - 1);
    // There is no "Disable" here, so the key is one more than the row: row 0 is key 1, row 253 is
    // key 254, and the end row is row 254.
    OptionTable& autoTx = FiveToneCommonAutoTxTimeOptions();
    for (int row = 0; row < kAutoTxRows - 1; ++row)
        WriteRow(autoTx, row, row + 1, Seconds(row + 1));
    WriteEndRow(autoTx, kAutoTxRows - 1);
}

// ---- Page 3 -------------------------------------------------------------------

OptionTable& FiveToneCommonSetupTypeOptions3() {
    static OptionTable table = SimpleAdvanced();
    return table;
}

OptionTable& FiveToneCommonSignalMuteOptions() {
    static OptionTable table = MakeOptionTable({{0, "Mute"}, {1, "Unmute"}});
    return table;
}

OptionTable& FiveToneCommonEmergencySideToneOptions() {
    static OptionTable table = DisableEnable();
    return table;
}

OptionTable& FiveToneCommonCallSideToneOptions() {
    static OptionTable table = DisableEnable();
    return table;
}

OptionTable& FiveToneCommonAniSideToneOptions() {
    static OptionTable table = DisableEnable();
    return table;
}

OptionTable& FiveToneCommonMinimumDecodeDigitOptions() {
    // The head is empty, so the first choice is key 2, shown as "3".
    static OptionTable table = Series({}, 2, 7, [](int key) { return Decimal(key + 1); });
    return table;
}

OptionTable& FiveToneCommonMonitorModeOptions() {
    // The keys combine like bits: 1 is sub-audio, 2 is 5-tone and 3 is both. The rows are not in
    // key order.
    static OptionTable table =
        MakeOptionTable({{0, "Disable"}, {2, "5Tone"}, {1, "Sub-Audio"}, {3, "5Tone+Sub-Audio"}});
    return table;
}

OptionTable& FiveToneCommonRepeatToneOptions() {
    static OptionTable table = Series({}, 0, 15, HexDigit);
    return table;
}

OptionTable& FiveToneCommonGroupToneOptions() {
    static OptionTable table = Series({}, 0, 15, HexDigit);
    return table;
}

OptionTable& FiveToneCommonLastGapToneOptions() {
    // 255 stands apart from the tone digits, so key 0 stays free for tone "0".
    static OptionTable table = Series({{255, "No Tone", ""}}, 0, 15, HexDigit);
    return table;
}

OptionTable& FiveToneCommonTranspondDelayTimeOptions() {
    static OptionTable table = [] {
        OptionTable rows;
        // The key counts units of 10 ms and moves in steps of 100 ms: key 70 reads "700 msec".
        // There are 16 choices.
        for (int key = 0; key <= 150; key += 10)
            rows.push_back({key, Msec(key * 10), ""});
        rows.push_back({kOptionEnd, "", ""});
        return rows;
    }();
    return table;
}

OptionTable& FiveToneCommonPeriodicAniTimeOptions() {
    static OptionTable table = Unwritten(kTimingRows);
    return table;
}

OptionTable& FiveToneCommonAniLockoutPeriodTimeOptions() {
    static OptionTable table = Unwritten(kTimingRows);
    return table;
}

OptionTable& FiveToneCommonClearToTranspondTimeOptions() {
    static OptionTable table = Unwritten(kTimingRows);
    return table;
}

void WriteFiveToneCommonPage3Tables() {
    WriteTiming(FiveToneCommonPeriodicAniTimeOptions(), Seconds);
    WriteTiming(FiveToneCommonAniLockoutPeriodTimeOptions(), Seconds);
    OptionTable& clear = FiveToneCommonClearToTranspondTimeOptions();
    // Labels key 255 as "25.5 sec" at first; the next line replaces that row, so the two must stay
    // in this order.
    WriteTiming(clear, TenthsOfSecond("%2.1f sec"));
    WriteRow(clear, kNoLimit, kNoLimit, "No Limit");
}

void BuildFiveToneCommonTables() {
    // Only the first call matters, as it constructs the static table; the returned reference is
    // not used. Generated lists are still blank after this. A new list needs an entry here, or it
    // is not built until its accessor is first called.
    for (OptionTable& (*table)() : {FiveToneCommonSetupTypeOptions1,
                                    FiveToneCommonBeepRepeatIntervalOptions,
                                    FiveToneCommonCallBeepLevelOptions,
                                    FiveToneCommonDecodePrecisionOptions,
                                    FiveToneCommonIdRecordOptions,
                                    FiveToneCommonAccBackupOptions,
                                    FiveToneCommonFirstLeadInToneOptions,
                                    FiveToneCommonLeadInToneGapTimeOptions,
                                    FiveToneCommonStatusGapTimeOptions,
                                    FiveToneCommonSetupTypeOptions2,
                                    FiveToneCommonTranspondAckRetryOptions,
                                    FiveToneCommonPttCallOptions,
                                    FiveToneCommonTenMsecOptions,
                                    FiveToneCommonExtendFirstOptions,
                                    FiveToneCommonLeadOutDelayOptions,
                                    FiveToneCommonAckDecodeTimeOptions,
                                    FiveToneCommonAutoTxTimeOptions,
                                    FiveToneCommonEncodeCodeOptions,
                                    FiveToneCommonSetupTypeOptions3,
                                    FiveToneCommonSignalMuteOptions,
                                    FiveToneCommonEmergencySideToneOptions,
                                    FiveToneCommonCallSideToneOptions,
                                    FiveToneCommonAniSideToneOptions,
                                    FiveToneCommonMinimumDecodeDigitOptions,
                                    FiveToneCommonMonitorModeOptions,
                                    FiveToneCommonRepeatToneOptions,
                                    FiveToneCommonGroupToneOptions,
                                    FiveToneCommonLastGapToneOptions,
                                    FiveToneCommonTranspondDelayTimeOptions,
                                    FiveToneCommonPeriodicAniTimeOptions,
                                    FiveToneCommonAniLockoutPeriodTimeOptions,
                                    FiveToneCommonClearToTranspondTimeOptions})
        table();
}
