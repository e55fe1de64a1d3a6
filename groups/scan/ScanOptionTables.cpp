/*
 * Keeps the option lists and row stores of the scan screens as function statics, each built on its
 * first call and then handed out by reference, so all callers share one table and see each other's
 * changes. The fixed lists are complete once built, while a store holds only an end row until a
 * screen fills it. Readers walk a table up to its end row, so every fill has to leave one.
 */
#include "groups/scan/ScanOptionTables.h"

#include "platform/sys/core/TextUtil.h"
#include "share/language/Translation.h"

namespace {

constexpr int kMaxResumeTime = 255;
constexpr int kGroupNumberRows = 16;
constexpr std::size_t kGroupNumberCapacity = 33;
// One more than the 33 rows of a group number table, which leaves space for an end row after them.
constexpr std::size_t kCopyStoreCapacity = 34;

// Rows 0-15 from the label maker, the end row, then rows of key 0 up to
// the table's capacity.
template <class Label> OptionTable GroupNumberTable(Label label) {
    OptionTable table;
    for (int key = 0; key < kGroupNumberRows; ++key)
        table.push_back({key, label(key), {}});
    table.push_back({kOptionEnd, {}, {}});
    // Adds indices 17 to 32. A walk that stops at the end row, at index 16, does not reach them.
    table.resize(kGroupNumberCapacity, OptionItem{0, {}, {}});
    return table;
}

// A store of the capacity, holding only its end row until it is filled.
OptionTable Store(std::size_t capacity) {
    // The capacity must be at least 1, because the first row is written without a check.
    OptionTable store(capacity, OptionItem{0, {}, {}});
    store[0] = OptionItem{};
    return store;
}

} // namespace

OptionTable& ScanTypeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Scan"}, {1, "Vote"}});
    return table;
}

// Built from whole numbers, so no decimal separator of the locale leaks in.
OptionTable& PriCheckTimeOptions() {
    static OptionTable table = [] {
        OptionTable rows = MakeOptionTable({{0, "Disable"}});
        // MakeOptionTable closes its list with an end row. It is taken off here so that the times
        // can follow "Disable", and is put back after the loop.
        rows.pop_back();
        // Gives 15 rows: 5 becomes "0.5 sec", 10 "1.0 sec" and 75 "7.5 sec". With "Disable" and
        // the end row that makes 17, the capacity of ScanGridDualWatchRows.
        for (int tenths = 5; tenths <= 75; tenths += 5)
            rows.push_back({tenths, FormatString("%d.%d sec", tenths / 10, tenths % 10), {}});
        rows.push_back({kOptionEnd, {}, {}});
        return rows;
    }();
    return table;
}

OptionTable& ScanRevertChOptions() {
    static OptionTable table = MakeOptionTable({{0, "PRI-1 CH"},
                                                {1, "PRI-2 CH"},
                                                {2, "CH Position"},
                                                {2, "Current CH"},
                                                {3, "Last Busy CH"},
                                                {4, "Select CH"},
                                                {5, "Vote"}});
    return table;
}

OptionTable& ScanGroupNumberOptions() {
    static OptionTable table = GroupNumberTable([](int key) { return FormatString("Grp%02d", key + 1); });
    return table;
}

OptionTable& ScanChannelOptions() {
    static OptionTable table = GroupNumberTable([](int) { return std::string("CH"); });
    return table;
}

OptionTable& ScanSettingTypeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Identical"}, {1, "Individual"}});
    return table;
}

OptionTable& ScanRevertShortOptions() {
    static OptionTable table = MakeOptionTable(
        {{0, "PRI-1"}, {1, "PRI-2"}, {2, "CH Posi"}, {3, "Last Busy"}, {4, "Select"}, {5, "Vote"}});
    return table;
}

OptionTable& ScanGridCheckTexts() {
    static OptionTable table = MakeOptionTable({{0, " - "}, {1, ""}});
    return table;
}

OptionTable& GroupScanRowLabels() {
    static OptionTable table = MakeOptionTable({{0, "Grp SC"}, {0, "CB Grp"}});
    return table;
}

OptionTable& ScanDisplayRows1() {
    static OptionTable store = Store(kScanDisplayRowsCapacity);
    return store;
}

OptionTable& ScanDisplayRows2() {
    static OptionTable store = Store(kScanDisplayRowsCapacity);
    return store;
}

OptionTable& ScanResumeTimeRows1() {
    static OptionTable store = Store(kResumeTimeRowsCapacity);
    return store;
}

OptionTable& ScanResumeTimeRows2() {
    static OptionTable store = Store(kResumeTimeRowsCapacity);
    return store;
}

OptionTable& ScanGridTypeRows() {
    static OptionTable store = Store(3);
    return store;
}

OptionTable& ScanGridDualWatchRows() {
    static OptionTable store = Store(17);
    return store;
}

OptionTable& ScanGridRevertRows() {
    // Six choices and the end row, which is what ScanRevertShortOptions holds.
    static OptionTable store = Store(7);
    return store;
}

OptionTable& ScanGridDisplayRows() {
    static OptionTable store = Store(kScanDisplayRowsCapacity);
    return store;
}

OptionTable& ScanGridResumeTimeRows() {
    static OptionTable store = Store(kResumeTimeRowsCapacity);
    return store;
}

OptionTable& ScanGridGroupRows() {
    static OptionTable store = Store(kCopyStoreCapacity);
    return store;
}

OptionTable& ScanGridChannelRows() {
    static OptionTable store = Store(kCopyStoreCapacity);
    return store;
}

// Quarter seconds, built from whole numbers like the Pri Check Time labels.
void FillResumeTimeRows(OptionTable* store) {
    // Sets the size itself, so the store may come in with any size or old content.
    store->assign(kResumeTimeRowsCapacity, OptionItem{0, {}, {}});
    for (int key = 1; key <= kMaxResumeTime; ++key) {
        // Key 3 gives 75 and "0.75 sec", key 4 gives 100 and "1.00 sec", key 255 gives 6375 and
        // "63.75 sec". Key k lies at index k - 1, which leaves index 255 for the end row.
        const int hundredths = key * 25;
        (*store)[static_cast<std::size_t>(key - 1)] =
            OptionItem{key, FormatString("%d.%02d sec", hundredths / 100, hundredths % 100), {}};
    }
    (*store)[kMaxResumeTime] = OptionItem{};
}

void CopyRowsIntoStore(OptionTable* store, const OptionItem* source) {
    // The store must have at least one row, which is kept for the end. A store of 7 takes six rows
    // of a longer source and ends at index 6.
    const std::size_t room = store->size() - 1;
    std::size_t at = 0;
    // A null source copies nothing and leaves an empty list. Rows behind the new end row keep
    // their old content.
    for (; source && source[at].key != kOptionEnd && at < room; ++at)
        (*store)[at] = source[at];
    (*store)[at] = OptionItem{};
}

OptionTable TranslatedScanTable(int rid, OptionTable& table) {
    OptionTable printCopy;
    const OptionItem* rows = TranslateOptionTableForShow(rid, table.data(), &printCopy);
    // The pointer tells which rows were used: the shared table's own or those of the print copy.
    // Either way the caller gets a copy that later changes to the shared table do not reach.
    return rows == table.data() ? table : printCopy;
}
