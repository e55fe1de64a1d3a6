/*
 * Holds the value lists of the emergency settings, each built on first use as a function-local
 * static and returned by reference, so all callers share one table. Most lists are complete from
 * the start. The channel, time and revert lists hold only placeholder or end rows until
 * FillEmergencyRunTimeTables fills them, and it can be called again to rebuild them in place. Each
 * lookup runs to the end row, so a table must keep that row last.
 */
#include "settings/emergency/EmergencyOptionTables.h"

#include "platform/sys/core/TextUtil.h"

#include <functional>

namespace {

constexpr int kChannelNumbers = 512;
constexpr int kLastTimeKey = 255;
constexpr int kPri1Row = 1;
// The unit of the filled time tables. It is kept apart from the rows: a row
// that held it at start-up holds a label after the first fill.
const char* const kTimeUnit = "sec";

OptionItem Row(int key, const std::string& label) {
    return {key, label, ""};
}

// Loops over a table stop at this key and not at a count, so nothing may follow it.
OptionItem EndRow() {
    return {kOptionEnd, "", ""};
}

// A table the grid fills: it never grows past its room, so the pointers the
// column table keeps to its rows stay valid across fills.
OptionTable FillableTable(std::size_t room, std::initializer_list<OptionItem> rows) {
    OptionTable table;
    // Reserving up front is what keeps the rows in place: clearing or shrinking a vector keeps its
    // memory, and adding rows within the room does not move them. The room must therefore count
    // the end row too, as in 257 for row 0, 255 times and the end.
    table.reserve(room);
    table.insert(table.end(), rows);
    return table;
}

// The head rows, then keys first, first + step ... last labelled by label(key).
OptionTable Series(std::initializer_list<std::pair<int, const char*>> head, int first, int last, int step,
                   const std::function<std::string(int)>& label) {
    OptionTable rows;
    for (const auto& [key, text] : head)
        rows.push_back(Row(key, text));
    // The last key is included when the steps land on it: 5 to 60 in steps of 5 gives 12 rows.
    for (int key = first; key <= last; key += step)
        rows.push_back(Row(key, label(key)));
    rows.push_back(EndRow());
    return rows;
}

// The key counts tens of seconds, so the keys 1 to 12 of the cycle tables read "10 sec" to "120
// sec".
std::string TensOfSeconds(int key) {
    return FormatString("%d sec", key * 10);
}

OptionTable CycleTimes() {
    return Series({}, 1, 12, 1, TensOfSeconds);
}

OptionTable AlertModes() {
    return MakeOptionTable({{0, "OFF"}, {1, "Single"}, {2, "Step"}, {3, "Repeat"}});
}

// Key 0 is the dash; key 1 gives 'A' + 0 and key 10 gives 'A' + 9, so the letters run from A to J.
OptionTable AlertBeeps() {
    return Series({{0, "-"}}, 1, 10, 1,
                  [](int key) { return std::string(1, static_cast<char>('A' + key - 1)); });
}

OptionTable LedColors() {
    return MakeOptionTable({{1, "Red"}, {2, "Green"}, {3, "Yellow"}});
}

// The single row has key 0, which the colour table leaves free, as its keys start at 1.
OptionTable NoColor() {
    return MakeOptionTable({{0, "------"}});
}

// A filled row: its base text is the label, so a translation of the table
// starts from the English text however often it is filled.
OptionItem FilledRow(int key, const std::string& label) {
    return {key, label, label};
}

// Row 0 stays; rows 1-255 become "n sec". Row 0 gets its base text too: a
// table with some base texts is never given the others by a translation.
void FillSeconds(OptionTable& table) {
    // Cut to one row and not cleared, because row 0 holds the table's own first choice, such as
    // "TX Only".
    table.resize(1);
    // Only an empty base text is filled in, so a later fill does not overwrite the first one with
    // a label that has been translated since.
    if (table[0].baseText.empty())
        table[0].baseText = table[0].label;
    for (int key = 1; key <= kLastTimeKey; ++key)
        table.push_back(FilledRow(key, FormatString("%d %s", key, kTimeUnit)));
    table.push_back(EndRow());
}

} // namespace

OptionTable& EmergencySystemNameTable() {
    static OptionTable table =
        Series({{0, "Current"}}, 1, 32, 1, [](int key) { return FormatString("System %d", key); });
    return table;
}

OptionTable& EmergencySystemSelectTable() {
    static OptionTable table = MakeOptionTable({{0, "Analog"}, {1, "Digital"}});
    return table;
}

// Keys count from 0 and labels from 1: key 0 reads "01" and key 31 reads "32".
OptionTable& EmergencyGroupNumberTable() {
    static OptionTable table = Series({}, 0, 31, 1, [](int key) { return FormatString("%02d", key + 1); });
    return table;
}

// Starts with one blank row as a placeholder; the fill replaces it with 512 channel numbers and
// the end row, well within the room of 1025.
OptionTable& EmergencyChannelNumberTable() {
    static OptionTable table = FillableTable(1025, {Row(0, ""), EndRow()});
    return table;
}

// The unchanged master list for the revert channel. The fill copies from it, so a choice blanked
// in the copy can come back later.
OptionTable& EmergencyRevertChannelSourceTable() {
    static OptionTable table = MakeOptionTable({{0, "Current"}, {1, "PRI-1"}, {2, "PRI-2"}, {3, "Start CH"}});
    return table;
}

OptionTable& EmergencyRevertChannelTable() {
    static OptionTable table = FillableTable(6, {EndRow()});
    return table;
}

OptionTable& EmergencyDisplayTable() {
    static OptionTable table = MakeOptionTable({{0, "OFF"}, {1, "EMG TAG"}, {2, "EMG CH"}, {3, "-----"}});
    return table;
}

// OFF has key 255 but stands second, so a row's position is not its key here; look rows up by key
// or label.
OptionTable& EmergencyLedModeTable() {
    static OptionTable table = MakeOptionTable({{0, "-----"},
                                                {255, "OFF"},
                                                {1, "Lighting"},
                                                {2, "Flash(S)"},
                                                {3, "Flash(M)"},
                                                {4, "Flash(F)"},
                                                {5, "User"}});
    return table;
}

OptionTable& EmergencyLedColorTable() {
    static OptionTable table = LedColors();
    return table;
}

OptionTable& EmergencyLedNoColorTable() {
    static OptionTable table = NoColor();
    return table;
}

OptionTable& EmergencyLedIntensityTable() {
    static OptionTable table = MakeOptionTable({{0, "Normal"}, {1, "High"}});
    return table;
}

OptionTable& EmergencyMicLevelTable() {
    static OptionTable table = MakeOptionTable({{0, "Normal"}, {1, "Max"}});
    return table;
}

// The key is the number of minutes itself, not a row count: 5 reads "5 min" and the next key is
// 10.
OptionTable& EmergencyContinuousTimeTable() {
    static OptionTable table =
        Series({{0, "No Limit"}}, 5, 60, 5, [](int key) { return FormatString("%d min", key); });
    return table;
}

OptionTable& EmergencyRxTimeTable() {
    static OptionTable table = FillableTable(257, {Row(0, "TX Only"), EndRow()});
    return table;
}

OptionTable& EmergencyTxTimeTable() {
    static OptionTable table = FillableTable(257, {Row(0, "ENI Only"), EndRow()});
    return table;
}

OptionTable& EmergencyLcdBacklightTable() {
    static OptionTable table = MakeOptionTable({{0, "OFF"}, {1, "-----"}, {2, "Flash"}, {3, "ON"}});
    return table;
}

OptionTable& EmergencyAlertToneTable() {
    static OptionTable table =
        Series({{0, "Disable"}}, 1, 4, 1, [](int key) { return FormatString("Tone %d", key); });
    return table;
}

OptionTable& EmergencyAfTable() {
    static OptionTable table =
        MakeOptionTable({{0, "Normal"}, {1, "Beep Mute"}, {2, "AF Mute"}, {3, "All Mute"}});
    return table;
}

// Keys start at 1, so a stored 0 has no label in this table.
OptionTable& EmergencyCycleTrxTable() {
    static OptionTable table =
        Series({{1, "Once"}}, 2, 10, 1, [](int key) { return FormatString("%d times", key); });
    return table;
}

OptionTable& EmergencyCycleRxTimeTable() {
    static OptionTable table = CycleTimes();
    return table;
}

OptionTable& EmergencyCycleTxTimeTable() {
    static OptionTable table = CycleTimes();
    return table;
}

// Same rows as the two cycle time tables, but a table of its own, so a change to one does not show
// in the others.
OptionTable& PriMicDurationTable() {
    static OptionTable table = CycleTimes();
    return table;
}

OptionTable& EmergencyModeTable() {
    static OptionTable table = MakeOptionTable({{0, "Alarm"}, {1, "w/Call"}, {2, "w/V to Follow"}});
    return table;
}

OptionTable& EmergencyAlertModeTable() {
    static OptionTable table = AlertModes();
    return table;
}

OptionTable& EmergencyRxAlertModeTable() {
    static OptionTable table = AlertModes();
    return table;
}

OptionTable& EmergencyAlertBeepTable() {
    static OptionTable table = AlertBeeps();
    return table;
}

OptionTable& EmergencyRxAlertBeepTable() {
    static OptionTable table = AlertBeeps();
    return table;
}

OptionTable& EmergencyCallRetryTable() {
    static OptionTable table = Series({}, 1, 15, 1, [](int key) { return std::to_string(key); });
    return table;
}

// Unlike the LED mode table above, this one has no OFF row with key 255, so its keys match the row
// positions.
OptionTable& EmergencyRxLedModeTable() {
    static OptionTable table = MakeOptionTable(
        {{0, "-----"}, {1, "Lighting"}, {2, "Flash(S)"}, {3, "Flash(M)"}, {4, "Flash(F)"}, {5, "User"}});
    return table;
}

OptionTable& EmergencyRxLedColorTable() {
    static OptionTable table = LedColors();
    return table;
}

OptionTable& EmergencyRxLedNoColorTable() {
    static OptionTable table = NoColor();
    return table;
}

// Keys start at 1, so there is no row for zero. The room of 256 is exactly the 255 times and the
// end row.
OptionTable& AckDecodeTimeTable() {
    static OptionTable table = FillableTable(256, {Row(1, kTimeUnit), EndRow()});
    return table;
}

// Each table is emptied or cut back before it is filled, so a repeated call does not double its
// rows. Only the revert list depends on noDisplay.
void FillEmergencyRunTimeTables(bool noDisplay) {
    OptionTable& channels = EmergencyChannelNumberTable();
    channels.clear();
    // The two digits are a minimum width: key 0 reads "01", key 99 "100" and the last key, 511,
    // "512".
    for (int key = 0; key < kChannelNumbers; ++key)
        channels.push_back(FilledRow(key, FormatString("%02d", key + 1)));
    channels.push_back(EndRow());

    FillSeconds(EmergencyRxTimeTable());
    FillSeconds(EmergencyTxTimeTable());

    OptionTable& ack = AckDecodeTimeTable();
    ack.clear();
    // The key counts tenths of a second: 1 reads "0.1 sec", 15 "1.5 sec" and 255 "25.5 sec".
    // Dividing by 10.0 keeps the decimal, which an integer division would lose.
    for (int key = 1; key <= kLastTimeKey; ++key)
        ack.push_back(FilledRow(key, FormatString("%0.1f %s", key / 10.0, kTimeUnit)));
    ack.push_back(EndRow());

    // A row with no label is never listed, and key 0 is found first as "Current".
    OptionTable& revert = EmergencyRevertChannelTable();
    // No end row is added after this copy; it has to come across with the rows of the source
    // table.
    revert.clear();
    for (const OptionItem& row : EmergencyRevertChannelSourceTable())
        revert.push_back(row);
    // PRI-1 is blanked in place and not removed, so PRI-2 and Start CH keep their row positions.
    // Its key 1 goes as well, so a lookup of 1 no longer finds a row.
    if (noDisplay)
        revert[kPri1Row] = Row(0, "");
}
