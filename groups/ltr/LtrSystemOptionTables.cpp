/*
 * Builds the option tables behind the LTR system pane. Each accessor owns a static table, made on
 * its first call and returned by a reference that callers may write through, so a change is seen
 * by every later user. Row order is display order and is independent of the keys, which are the
 * stored values. The hang and fade time lists start blank and get their keys and labels from
 * BuildLtrTimeTables, which must run before they are shown and again after a unit word changes.
 */
#include "groups/ltr/LtrSystemOptionTables.h"

#include "platform/sys/core/TextUtil.h"

namespace {

constexpr int kTimeRows = 256;

// Appends the kOptionEnd row that lets a reader given just a pointer to the rows find the end.
// Call it last, since rows added afterwards would lie behind that mark.
OptionTable Terminated(OptionTable rows) {
    rows.push_back(OptionItem{kOptionEnd, {}, {}});
    return rows;
}

// Rows first..last labelled by the format of key * step.
OptionTable SteppedRows(OptionTable head, int first, int last, const char* format, double step) {
    // The product is a double, so the format needs a floating conversion even for whole numbers.
    // With step 0.5, key 3 reads "1.5 min" and key 15 "7.5 min"; the head rows stay in front.
    for (int key = first; key <= last; ++key)
        head.push_back(OptionItem{key, FormatString(format, key * step), {}});
    return Terminated(std::move(head));
}

OptionTable TxTimeoutRows() {
    return SteppedRows({{0, "Disable", {}}}, 1, 15, "%.1f min", 0.5);
}

OptionTable TotPenaltyRows() {
    return MakeOptionTable({{0, "0 sec"}, {1, "6 sec"}, {2, "20 sec"}, {3, "60 sec"}});
}

OptionTable TotReleaseRows() {
    return MakeOptionTable({{0, "0 sec"}, {1, "2 sec"}, {2, "3 sec"}, {3, "5 sec"}});
}

OptionTable DeviationRows() {
    return MakeOptionTable({{0, "High"}, {1, "Mid"}, {2, "Low"}});
}

OptionTable RevertChannelRows() {
    // The value for no channel stands first although its key is 31. Keys 0 to 19 follow, labelled
    // one higher, so key 0 reads CH-01 and key 19 CH-20.
    OptionTable rows{{31, "Disable", {}}};
    for (int key = 0; key < 20; ++key)
        rows.push_back(OptionItem{key, FormatString("CH-%02d", key + 1), {}});
    return Terminated(std::move(rows));
}

OptionTable UniversalIdRows() {
    // Laid out alike with 255 as the first row: key 0 reads No.1 and key 31 No.32.
    OptionTable rows{{255, "Disable", {}}};
    for (int key = 0; key < 32; ++key)
        rows.push_back(OptionItem{key, FormatString("No.%d", key + 1), {}});
    return Terminated(std::move(rows));
}

OptionTable DisconnectDigitRows() {
    OptionTable rows;
    for (int key = 0; key < 10; ++key)
        rows.push_back(OptionItem{key, FormatString("%d", key), {}});
    const char* const letters[] = {"A", "B", "C", "D", "*", "#"};
    // The letters continue the keys after the digits: A to D are 10 to 13, the star is 14 and the
    // hash is 15.
    for (int i = 0; i < 6; ++i)
        rows.push_back(OptionItem{10 + i, letters[i], {}});
    return Terminated(std::move(rows));
}

// The run-time lists exist from the start with their rows unset.
OptionTable BlankTimeRows() {
    return OptionTable(kTimeRows + 1);
}

void FillTimeRows(OptionTable& table, const char* format, double step, const OptionTable& unit) {
    // The unit is the label of the table's first row, copied once for all rows. An empty unit
    // table leaves the number followed by its blank.
    const std::string word = unit.empty() ? std::string() : unit.front().label;
    // The whole table is replaced, so a second call leaves nothing of the old unit behind. One row
    // more than the 256 keys is made, and it keeps the default item.
    table.assign(kTimeRows + 1, OptionItem{});
    for (int key = 0; key < kTimeRows; ++key) {
        table[static_cast<std::size_t>(key)].key = key;
        // The format takes the number first and the word second. Key 3 reads "0.15 sec" with step
        // 0.05 and "1.5 sec" with step 0.5.
        table[static_cast<std::size_t>(key)].label = FormatString(format, key * step, word.c_str());
    }
}

} // namespace

OptionTable& LtrAreaCodeOptions() {
    static OptionTable table = MakeOptionTable({{0, "0"}, {1, "1"}});
    return table;
}

OptionTable& LtrTxTimeoutOptions() {
    static OptionTable table = TxTimeoutRows();
    return table;
}

OptionTable& LtrTotPenaltyOptions() {
    static OptionTable table = TotPenaltyRows();
    return table;
}

OptionTable& LtrTotReleaseOptions() {
    static OptionTable table = TotReleaseRows();
    return table;
}

OptionTable& LtrPowerHighOptions() {
    // The dash row has key 4 yet stands first; the low power list has no such row.
    static OptionTable table = MakeOptionTable({{4, "-"}, {0, "High"}, {1, "L3"}, {2, "L2"}, {3, "L1"}});
    return table;
}

OptionTable& LtrPowerLowOptions() {
    static OptionTable table = MakeOptionTable({{0, "High"}, {1, "L3"}, {2, "L2"}, {3, "L1"}});
    return table;
}

OptionTable& LtrHangTimeOptions() {
    static OptionTable table = BlankTimeRows();
    return table;
}

OptionTable& LtrFadeTimeOptions() {
    static OptionTable table = BlankTimeRows();
    return table;
}

OptionTable& LtrDataRiseTimeOptions() {
    static OptionTable table = SteppedRows({}, 1, 10, "%.0f msec", 5);
    return table;
}

OptionTable& LtrDeviationWideOptions() {
    // Wide and narrow start with equal rows but are separate tables, so changing one leaves the
    // other as it is. The interconnect timer tables are kept apart from the plain ones in the same
    // way.
    static OptionTable table = DeviationRows();
    return table;
}

OptionTable& LtrDeviationNarrowOptions() {
    static OptionTable table = DeviationRows();
    return table;
}

OptionTable& LtrInterconnectOptions() {
    // Key 2 has no row, so a record holding it matches no entry of this list.
    static OptionTable table = MakeOptionTable({{3, "Disable"}, {0, "Enable"}, {1, "RX Only"}});
    return table;
}

OptionTable& LtrIcTxTimeoutOptions() {
    static OptionTable table = TxTimeoutRows();
    return table;
}

OptionTable& LtrIcTotPenaltyOptions() {
    static OptionTable table = TotPenaltyRows();
    return table;
}

OptionTable& LtrIcTotReleaseOptions() {
    static OptionTable table = TotReleaseRows();
    return table;
}

OptionTable& LtrDisconnectSpeedOptions() {
    // Keys 1 to 15 read "100 msec" to "1500 msec"; key 0 has no row.
    static OptionTable table = SteppedRows({}, 1, 15, "%.0f msec", 100);
    return table;
}

OptionTable& LtrRevertChannelOptions() {
    static OptionTable table = RevertChannelRows();
    return table;
}

OptionTable& LtrUniversalIdListOptions() {
    static OptionTable table = UniversalIdRows();
    return table;
}

OptionTable& LtrDecodeLedColorOptions() {
    static OptionTable table = MakeOptionTable({{3, "Yellow"}, {2, "Green"}, {1, "Red"}});
    return table;
}

OptionTable& LtrHangTimeUnit() {
    static OptionTable table = MakeOptionTable({{0, "sec"}});
    return table;
}

OptionTable& LtrFadeTimeUnit() {
    static OptionTable table = MakeOptionTable({{0, "sec"}});
    return table;
}

OptionTable& LtrDisconnectDigitOptions() {
    static OptionTable table = DisconnectDigitRows();
    return table;
}

OptionTable& LtrNoColorOptions() {
    static OptionTable table = MakeOptionTable({{0, "------"}});
    return table;
}

void BuildLtrTimeTables() {
    FillTimeRows(LtrHangTimeOptions(), "%0.2f %s", 0.05, LtrHangTimeUnit());
    FillTimeRows(LtrFadeTimeOptions(), "%0.1f %s", 0.5, LtrFadeTimeUnit());
}
