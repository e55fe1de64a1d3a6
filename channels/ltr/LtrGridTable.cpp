/*
 * Builds the column descriptions of the two LTR grids, group data and RF data, as plain data for
 * the shared pane to work from. Small helpers turn one line per column into a GridColumnDesc, so
 * that columns of the same kind get the same edit kind and key actions. LtrGroupGridTable and
 * LtrRfGridTable each fill their table on the first call and hand out that one object by reference
 * from then on, so a change by one caller is seen by the others. Position matters: columns and
 * captions are looked up by column number.
 */
#include "channels/ltr/LtrGridTable.h"

#include "channels/options/ChannelDigitalOptionTables.h"
#include "channels/options/ChannelGridOptionTables.h"
#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/options/CheckOptionTables.h"
#include "resources/ResourceIds.h"

namespace {

// Action numbers for the key and mouse slots of a column. The tables below also write three others
// as bare numbers: 1 on the number column, 2 on text columns and 3 on list columns.
constexpr int kFree = 0;
constexpr int kCycle = 4;
constexpr int kToggle = 5;
constexpr int kPopup = 6;

// One column: width, table, kind, text length, then the Space, double-click,
// Enter and click actions.
GridColumnDesc Col(int column, int width, OptionTable* table, int kind, int length,
                   std::initializer_list<int> actions) {
    // Four entries are read without looking at the list's size, so a caller must give all four.
    // The description keeps a raw pointer to the option rows, so the option table must not move
    // its storage afterwards.
    const int* a = actions.begin();
    return {column, 0, width, table ? table->data() : nullptr, kind, length, a[0], a[1], a[2], a[3]};
}

// The single click is left to the caller: the group grid toggles on it, while the RF grid passes
// kFree and toggles by Space, Enter or double-click.
GridColumnDesc Check(int column, int width, int click) {
    return Col(column, width, &CheckOptions(), kEditCheck, 0, {kToggle, kToggle, kToggle, click});
}

GridColumnDesc Cycle(int column, int width, OptionTable& table) {
    return Col(column, width, &table, kEditNone, 0, {kCycle, kCycle, kCycle, kFree});
}

// Takes a pointer because the ANI column has a popup but no option table.
GridColumnDesc PopupColumn(int column, int width, OptionTable* table) {
    return Col(column, width, table, kEditNone, 0, {kPopup, kPopup, kPopup, kFree});
}

GridColumnDesc NumberColumn() {
    return Col(0, 480, nullptr, kEditNone, 0, {1, 1, 1, kFree});
}

// Variants 0-2 hide the DSUB AFout and Horn Alert columns; the TAG column is
// shown and printed by its visibility rule.
int LtrGroupRestriction(int column, int variant) {
    if (column == 1)
        return 5;
    // For column 18, variant 2 gives 4 and variant 3 gives 0; a negative variant gives 0 too.
    if ((column == 18 || column == 21) && variant >= 0 && variant <= 2)
        return 4;
    return 0;
}

int LtrRfRestriction(int, int) {
    return 0;
}

LtrGridTable MakeLtrGroupTable() {
    LtrGridTable t;
    t.templateId = 172;
    t.windowText = "LTR Group DATA";
    t.profileKey = "LTRGRP_CHSetting";
    // Column(n) indexes this list directly, so the entry at position n must carry column number n,
    // without gaps.
    t.columns = {
        NumberColumn(),
        Col(1, 1500, nullptr, kEditText, 8, {2, 2, 2, kFree}),
        Col(2, 450, &LtrIdOptions(), kEditText, 3, {2, kPopup, kPopup, kFree}),
        Col(3, 450, &LtrIdOptions(), kEditText, 3, {2, kPopup, kPopup, kFree}),
        Check(4, 510, kToggle),
        Check(5, 480, kToggle),
        Check(6, 480, kToggle),
        Check(7, 480, kToggle),
        Cycle(8, 480, TxPowerHighOptions()),
        Cycle(9, 480, TxPowerLowOptions()),
        Check(10, 480, kToggle),
        PopupColumn(11, 480, nullptr),
        PopupColumn(12, 540, &PrivacyCodeOptions()),
        Check(13, 540, kToggle),
        Check(14, 675, kToggle),
        Cycle(15, 510, MicCodeOptions()),
        Check(16, 480, kToggle),
        Check(17, 480, kToggle),
        Check(18, 720, kToggle),
        Col(19, 615, &LtrSignalingTypeOptions(), kEditList, 0, {3, 3, 3, kFree}),
        PopupColumn(20, 480, &SignalingNumberOptions()),
        Check(21, 720, kToggle),
        Cycle(22, 1035, LightOptions()),
        Cycle(23, 825, DecodeLedColorOptions()),
        Cycle(24, 615, LtrAnnounceTypeOptions()),
        PopupColumn(25, 510, &LtrAnnounceNumberOptions()),
        Check(26, 615, kToggle),
        Check(27, 720, kToggle),
    };
    // Both rows need one text for each of the 28 columns. A heading over several columns is
    // repeated, as ID over RX and TX at columns 2 and 3; a column with no second heading has the
    // same text in both rows.
    t.captions[0] = {"List\nNo.",   "TAG",       "ID",          "ID",          "TX\nINH",    "Save",
                     "Save",        "TX PWR",    "TX PWR",      "TX PWR",      "TOT",        "ANI",
                     "Encr",        "COMP",      "Emp",         "Mic",         "Flat",       "Flat",
                     "DSUB\nAFout", "Signaling", "Signaling",   "Horn\nAlert", "Decode LED", "Decode LED",
                     "Announce",    "Announce",  "Talk Around", "Talk Around"};
    t.captions[1] = {"List\nNo.",   "TAG",  "RX",    "TX",   "TX\nINH",     "RX",   "TX",
                     "2nd",         "H",    "L",     "TOT",  "ANI",         "Encr", "COMP",
                     "Emp",         "Mic",  "RX",    "TX",   "DSUB\nAFout", "Type", "No.",
                     "Horn\nAlert", "Mode", "Color", "Type", "No.",         "User", "Fixed"};
    // A 0 ends a group's column list, so the number column cannot be named here and the first
    // group stays empty. Columns that belong together share a group, such as H, L and 2nd under TX
    // Power.
    t.groups = {
        {ID_MAIN_ITEM_FIRST, 1, {}, ""},
        {ID_MAIN_ITEM_FIRST + 1, 1, {1}, "TA&G"},
        {ID_MAIN_ITEM_FIRST + 2, 1, {2, 3}, "&ID"},
        {ID_MAIN_ITEM_FIRST + 3, 1, {4}, "TX Inhi&bit"},
        {ID_MAIN_ITEM_FIRST + 4, 1, {5, 6}, "&Save"},
        {ID_MAIN_ITEM_FIRST + 5, 1, {8, 9, 7}, "T&X Power"},
        {ID_MAIN_ITEM_FIRST + 6, 1, {10}, "&TOT"},
        {ID_MAIN_ITEM_FIRST + 7, 1, {11}, "&ANI"},
        {ID_MAIN_ITEM_FIRST + 8, 1, {12}, "&Encr"},
        {ID_MAIN_ITEM_FIRST + 9, 1, {13}, "&COMP"},
        {ID_MAIN_ITEM_FIRST + 10, 1, {14}, "Em&p"},
        {ID_MAIN_ITEM_FIRST + 11, 1, {15}, "&Mic"},
        {ID_MAIN_ITEM_FIRST + 12, 1, {16, 17}, "&Flat"},
        {ID_MAIN_ITEM_FIRST + 13, 1, {18}, "&DSUB AFout"},
        {ID_MAIN_ITEM_FIRST + 14, 1, {19, 20}, "Sig&naling"},
        {ID_MAIN_ITEM_FIRST + 15, 1, {21}, "&Horn Alert"},
        {ID_MAIN_ITEM_FIRST + 16, 1, {22, 23}, "Decode &LED"},
        {ID_MAIN_ITEM_FIRST + 17, 1, {24, 25}, "A&nnounce"},
        {ID_MAIN_ITEM_FIRST + 18, 1, {26, 27}, "Tal&k Around"},
    };
    // The position of a table here picks its translated texts, so a table added in the middle
    // would shift those of the tables after it.
    t.translatedTables = {
        &LtrIdOptions(),          &TxPowerHighOptions(),      &TxPowerLowOptions(),       &MicCodeOptions(),
        &PrivacyCodeOptions(),    &LtrSignalingTypeOptions(), &SignalingNumberOptions(),  &LightOptions(),
        &DecodeLedColorOptions(), &LtrAnnounceTypeOptions(),  &LtrAnnounceNumberOptions()};
    t.restriction = LtrGroupRestriction;
    return t;
}

LtrGridTable MakeLtrRfTable() {
    LtrGridTable t;
    t.templateId = 173;
    t.windowText = "LTR RF DATA";
    t.profileKey = "LTRRF_CHSetting";
    t.columns = {
        NumberColumn(),
        Cycle(1, 480, ChannelWidthCodeOptions()),
        Col(2, 1170, nullptr, kEditText, 9, {2, 2, 2, kFree}),
        Col(3, 1170, nullptr, kEditText, 9, {2, 2, 2, kFree}),
        Col(4, 510, &SquelchLevelOptions(), kEditList, 0, {3, 3, 3, kFree}),
        Check(5, 1035, kFree),
        Check(6, 930, kFree),
        Cycle(7, 775, DataPolarityOptions()),
        Cycle(8, 775, DataPolarityOptions()),
        Check(9, 645, kFree),
        Check(10, 645, kFree),
        Cycle(11, 720, HpfCodeOptions()),
        Cycle(12, 720, HpfCodeOptions()),
        Cycle(13, 720, SplRxCodeOptions()),
        Cycle(14, 720, SplTxCodeOptions()),
    };
    t.captions[0] = {"List\nNo.",
                     "W/N",
                     "Frequency",
                     "Frequency",
                     "SQL",
                     "Dispatch",
                     "Inter\nConnect",
                     "Data Polarity",
                     "Data Polarity",
                     "Clock Shift",
                     "Clock Shift",
                     "HPF",
                     "HPF",
                     "SPL",
                     "SPL"};
    t.captions[1] = {"List\nNo.", "W/N", "RX", "TX", "SQL", "Dispatch", "Inter\nConnect", "RX", "TX",
                     "RX",        "TX",  "RX", "TX", "RX",  "TX"};
    // The command ids start again at ID_MAIN_ITEM_FIRST, so an id has a meaning only together with
    // its table: the fifth one is Save in the group grid and Dispatch in the RF grid.
    t.groups = {
        {ID_MAIN_ITEM_FIRST, 1, {}, ""},
        {ID_MAIN_ITEM_FIRST + 1, 1, {1}, "&W/N"},
        {ID_MAIN_ITEM_FIRST + 2, 1, {2, 3}, "&Frequency"},
        {ID_MAIN_ITEM_FIRST + 3, 1, {4}, "&SQL"},
        {ID_MAIN_ITEM_FIRST + 4, 1, {5}, "&Dispatch"},
        {ID_MAIN_ITEM_FIRST + 5, 1, {6}, "&Inter Connect"},
        {ID_MAIN_ITEM_FIRST + 6, 1, {7, 8}, "&Data Polarity"},
        {ID_MAIN_ITEM_FIRST + 7, 1, {9, 10}, "Clock S&hift"},
        {ID_MAIN_ITEM_FIRST + 8, 1, {11, 12}, "&HPF"},
        {ID_MAIN_ITEM_FIRST + 9, 1, {13, 14}, "&SPL"},
    };
    // DataPolarityOptions serves columns 7 and 8 but stands here once. The HPF and SPL tables are
    // not in the list.
    t.translatedTables = {&ChannelWidthCodeOptions(), &SquelchLevelOptions(), &DataPolarityOptions()};
    t.restriction = LtrRfRestriction;
    return t;
}

} // namespace

LtrGridTable& LtrGroupGridTable() {
    static LtrGridTable table = MakeLtrGroupTable();
    return table;
}

LtrGridTable& LtrRfGridTable() {
    static LtrGridTable table = MakeLtrRfTable();
    return table;
}
