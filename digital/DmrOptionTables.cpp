/*
 * Supplies the lists of stored values and labels for the DMR combos. Each accessor builds its
 * table on the first call in a function-local static and returns a reference to that same object
 * afterwards, so a change made through the reference, such as a translation, is seen by every
 * later caller. Regular number ranges come from Series and irregular ones from MakeOptionTable.
 * BuildCallKeyTypeList is different: it copies selected rows of the full call type table into a
 * list the caller provides, depending on the contact's type.
 */
#include "digital/DmrOptionTables.h"

#include "data/digital/ContactQueries.h"
#include "data/fields/settings/RecordAreaFields.h"
#include "platform/sys/core/TextUtil.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"

#include <functional>

namespace {

// Keys first..last, each labelled label(key).
OptionTable Series(int first, int last, const std::function<std::string(int)>& label) {
    // Both ends are included, and the end row is added here, so callers must not append another
    // one. A row put in afterwards has to go before it.
    OptionTable table;
    for (int key = first; key <= last; ++key)
        table.push_back({key, label(key), ""});
    table.push_back({kOptionEnd, "", ""});
    return table;
}

std::string Decimal(int key) {
    return std::to_string(key);
}

// The rows of DmrCallKeyTypeOptions a contact of each TX ID type offers.
constexpr int kCallKeyRows[3][2] = {{0, -1}, {1, 3}, {2, 3}};
// Room for the largest build, two call types and the end row, with space to spare;
// BuildCallKeyTypeList writes by index and never enlarges the list.
constexpr std::size_t kCallKeyListRows = 10;

constexpr int kContactListScreen = 651;
constexpr int kContactCallTypeColumn = 3301;

} // namespace

OptionTable& DmrPrivacyTypeOptions() {
    static OptionTable table = MakeOptionTable({{0, "None"}, {1, "Basic Privacy"}});
    return table;
}

OptionTable& DmrTxPreambleOptions() {
    // The stored value counts steps of 60 msec: 0 shows "0 msec" and 255 shows "15300 msec".
    static OptionTable table = Series(0, 255, [](int key) { return FormatString("%d msec", 60 * key); });
    return table;
}

OptionTable& DmrHangTimeOptions() {
    // Steps of 500 msec, so the last key, 14, shows "7000 msec".
    static OptionTable table = Series(0, 14, [](int key) { return FormatString("%d msec", 500 * key); });
    return table;
}

OptionTable& DmrCallKeyTypeOptions() {
    // Keys jump from 1 to 3 and the first three are equal, so a key cannot serve as a row index
    // here. kCallKeyRows refers to these rows by position; inserting or moving one means changing
    // that table too.
    static OptionTable table = MakeOptionTable({{0, "Group Call"},
                                                {0, "Private Call"},
                                                {0, "Group/Private Call"},
                                                {1, "Call Alert"},
                                                {3, "Radio Check"},
                                                {4, "Radio Enable"},
                                                {5, "Radio Disable"},
                                                {6, "Radio Monitor"}});
    return table;
}

OptionTable& DmrCallKeyTypeList() {
    static OptionTable table(kCallKeyListRows, OptionItem{0, "", ""});
    return table;
}

OptionTable& DmrWakeupTotOptions() {
    // Steps of 30 msec from key 4, giving "120 msec" up to "600 msec" at key 20.
    static OptionTable table = Series(4, 20, [](int key) { return FormatString("%d msec", 30 * key); });
    return table;
}

OptionTable& DmrWakeupMsgLimitOptions() {
    // The label is one more than the stored value: 0 shows "1" and 3 shows "4".
    static OptionTable table = Series(0, 3, [](int key) { return Decimal(key + 1); });
    return table;
}

OptionTable& DmrCaiNetworkOptions() {
    static OptionTable table = Series(1, 126, Decimal);
    return table;
}

OptionTable& DmrCaiGroupNetworkOptions() {
    static OptionTable table = Series(225, 239, Decimal);
    return table;
}

OptionTable& DmrMaxPduSizeOptions() {
    static OptionTable table =
        MakeOptionTable({{300, "300 byte"}, {500, "500 byte"}, {750, "750 byte"}, {1500, "1500 byte"}});
    return table;
}

OptionTable& DmrRemoteMonitorDurationOptions() {
    // Steps of 10 seconds; key 12 shows "120 sec".
    static OptionTable table = Series(1, 12, [](int key) { return FormatString("%d sec", 10 * key); });
    return table;
}

OptionTable& DmrLedModeOptions() {
    static OptionTable table = MakeOptionTable({{0, "-----"},
                                                {1, "Lighting"},
                                                {2, "Flash(Slow)"},
                                                {3, "Flash(Mid)"},
                                                {4, "Flash(Fast)"},
                                                {5, "User"}});
    return table;
}

OptionTable& DmrLedColorOptions() {
    // Keys start at 1 because 0 belongs to the "-----" row, which has a table of its own.
    static OptionTable table = MakeOptionTable({{1, "Red"}, {2, "Green"}, {3, "Yellow"}});
    return table;
}

OptionTable& DmrLedColorBlank() {
    static OptionTable table = MakeOptionTable({{0, "-----"}});
    return table;
}

OptionTable& DmrAlertModeOptions() {
    static OptionTable table = MakeOptionTable({{0, "OFF"}, {1, "Single"}, {2, "Step"}, {3, "Repeat"}});
    return table;
}

OptionTable& DmrAlertRepeatOptions() {
    static OptionTable table = [] {
        OptionTable rows = Series(2, 15, [](int key) { return FormatString("%d times", key); });
        // Goes to the front, ahead of the end row that Series appended. The keys then run 0, 2, 3
        // up to 15; 1 has no row.
        rows.insert(rows.begin(), {0, "Endless", ""});
        return rows;
    }();
    return table;
}

OptionTable& DmrAlertRepeatBlank() {
    static OptionTable table = MakeOptionTable({{0, "-----"}});
    return table;
}

OptionTable& DmrAlertBeepLevelOptions() {
    static OptionTable table = [] {
        OptionTable rows = Series(0, 15, Decimal);
        // Key 255 stands first although it is the highest, so row and key differ: level 0 is in
        // row 1.
        rows.insert(rows.begin(), {255, "Normal", ""});
        return rows;
    }();
    return table;
}

OptionTable& DmrAckDecodeTimeOptions() {
    static OptionTable table =
        Series(1, 30, [](int key) { return FormatString("%d.%d sec", key / 10, key % 10); });
    return table;
}

OptionTable& DmrBasicPrivacyKeyOptions() {
    static OptionTable table = Series(1, 255, Decimal);
    return table;
}

OptionTable& DmrCurrentKeyOptions() {
    // Stored from 0 but shown from 1, so the sixteenth key is stored as 15.
    static OptionTable table = Series(0, 15, [](int key) { return Decimal(key + 1); });
    return table;
}

OptionTable& DmrContactCallTypeOptions() {
    static OptionTable table = MakeOptionTable({{0, "Group"}, {1, "Private"}, {2, "All Call"}});
    return table;
}

OptionTable& DmrContactToneOptions() {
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

OptionTable& DmrRxGroupNumberOptions() {
    static OptionTable table = Series(0, 15, [](int key) { return Decimal(key + 1); });
    return table;
}

OptionTable& DmrDisableNumberOptions() {
    static OptionTable table = [] {
        OptionTable rows = Series(1, 511, Decimal);
        // "Disable" is shown first but stored as 65535, outside the range 1 to 511 of the numbers.
        rows.insert(rows.begin(), {65535, "Disable", ""});
        return rows;
    }();
    return table;
}

OptionTable& DmrSilentModeOptions() {
    static OptionTable table =
        MakeOptionTable({{0, "Disable"}, {1, "Normal"}, {2, "Silent"}, {3, "Silent w/Voice"}});
    return table;
}

OptionTable& DmrNormalVoiceOptions() {
    // Key 1 has no row, so the second row holds key 2.
    static OptionTable table = MakeOptionTable({{0, "Normal"}, {2, "Normal w/Voice"}});
    return table;
}

OptionTable& DmrChannelScopeOptions() {
    static OptionTable table = MakeOptionTable({{0, "CH Common"}, {1, "CH Individual"}});
    return table;
}

OptionTable& DmrPrivacyStandardOptions() {
    // The row with key 1 comes first, so here the row index is the reverse of the stored value.
    static OptionTable table = MakeOptionTable({{1, "Brennic"}, {0, "DMR Standard"}});
    return table;
}

OptionTable& DmrEncryptionModeOptions() {
    static OptionTable table =
        MakeOptionTable({{1, "Simplex Only Encryption"}, {0, "Repeater Capable Encryption"}});
    return table;
}

void TranslateDmrContactCallTypeOptions() {
    OptionItem* rows = DmrContactCallTypeOptions().data();
    // The English texts are saved before the translation replaces the labels; in the other order
    // the translated labels would be saved as base texts.
    SaveOptionBaseTexts(rows);
    TranslateOptionTable(MakeRid(0, kContactListScreen, kContactCallTypeColumn), rows);
}

void BuildCallKeyTypeList(int contact, const RadioDataImage* image, OptionTable* list) {
    // 3 stands for "no contact" and remains when the index is out of range, so no contact record
    // is read for such an index, kNoCallKeyContact included.
    int type = 3;
    if (contact >= 0 && contact < kContactCount)
        type = static_cast<int>(GetContactTxIdType(image, contact));
    std::size_t written = 0;
    // Guards the index into kCallKeyRows, which has three rows; for any other type the list gets
    // just the end row, at index 0.
    if (type >= 0 && type < 3) {
        const OptionTable& all = DmrCallKeyTypeOptions();
        // A -1 means no second row. A private contact, type 1, copies rows 1 and 3 and gets its
        // end row at index 2; a group contact, type 0, copies row 0 and ends at index 1. Rows
        // behind the end row keep what an earlier build left there, so a reader must stop at the
        // end row and not go by the list's size.
        for (int row : kCallKeyRows[type])
            if (row >= 0)
                (*list)[written++] = all[static_cast<std::size_t>(row)];
    }
    (*list)[written] = {kOptionEnd, "", ""};
}
