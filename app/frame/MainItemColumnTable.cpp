/*
 * Ties the View > Main Items commands to grid columns and holds their shown flags in three tables
 * that live for the whole run. Loading reads the channel list's flags from the profile and then
 * copies the flags of all three tables to the column groups the grids use; saving writes the
 * channel list's flags back. The copy goes one way, so a flag changed in a table reaches the
 * column groups only when ShareChannelListShownFlags runs again.
 */
#include "app/frame/MainItemColumnTable.h"

#include "channels/cells/ChannelColumnTable.h"
#include "channels/ltr/LtrGridTable.h"
#include "platform/sys/core/TextUtil.h"
#include "resources/ResourceIds.h"
#include "share/program/XmlProfile.h"

namespace {

constexpr const char* kMainItemSection = "MainItem";
constexpr int kTableEnd = -1;

// Builds a table whose rows all start shown and closes it with the end row. Columns left out of a
// row become 0: {6, 7} is stored as {6, 7, 0}, and {} as {0, 0, 0}, which HasGridColumn reports as
// no column.
MainItemColumnTable Rows(std::initializer_list<std::pair<int, std::array<int, 3>>> rows) {
    MainItemColumnTable table;
    for (const auto& [id, columns] : rows)
        table.push_back({id, 1, columns});
    table.push_back({kTableEnd, 1, {0, 0, 0}});
    return table;
}

// The key is the command's distance from the first command, so ID_MAIN_ITEM_FIRST + 3 gives
// "Item_CONV3". Renumbering the commands would make flags already saved apply to other rows.
std::string ItemKey(const MainItemColumn& row) {
    return FormatString("Item_CONV%d", row.commandId - kFirstMainItemCommand);
}

} // namespace

// Built at the first call and returned by reference, so a change to a row's shown flag lasts for
// the run. Rows do not follow column order (column 5 comes near the end); they are found by
// command id, not by position.
MainItemColumnTable& ChannelListItemTable() {
    static MainItemColumnTable table = Rows({
        {ID_MAIN_ITEM_P2, {1}},
        {ID_MAIN_ITEM_DIGITAL_ANALOG, {2}},
        {ID_MAIN_ITEM_W_N, {3}},
        {ID_MAIN_ITEM_TAG, {4}},
        {ID_MAIN_ITEM_FREQUENCY, {6, 7}},
        {ID_MAIN_ITEM_COLOR_CODE, {8}},
        {ID_MAIN_ITEM_DIRECT_MODE, {9}},
        {ID_MAIN_ITEM_REPEATER_SLOT, {10}},
        {ID_MAIN_ITEM_TIMING_LEADER, {11}},
        {ID_MAIN_ITEM_SEL_CALL, {12, 13}},
        {ID_MAIN_ITEM_RX_GROUP_LIST, {14}},
        {ID_MAIN_ITEM_PRIVATE_CONFIRM, {15}},
        {ID_MAIN_ITEM_CONTACT_NO, {16}},
        {ID_MAIN_ITEM_SUB_AUDIO, {17, 18}},
        {ID_MAIN_ITEM_ANI, {19}},
        {ID_MAIN_ITEM_SIGNALING, {20, 21}},
        {ID_MAIN_ITEM_SQUELCH, {22}},
        {ID_MAIN_ITEM_PRXS, {23}},
        {ID_MAIN_ITEM_SCAN_ALLOCATION, {25}},
        {ID_MAIN_ITEM_AUTO_SCAN, {26}},
        {ID_MAIN_ITEM_AUTO_SEARCH, {27}},
        {ID_MAIN_ITEM_POWER_SAVE, {28, 29}},
        {ID_MAIN_ITEM_TX_POWER, {30, 31, 32}},
        {ID_MAIN_ITEM_TOT, {33}},
        {ID_MAIN_ITEM_PRIORITY_MIC, {35}},
        {ID_MAIN_ITEM_VOX, {36}},
        {ID_MAIN_ITEM_PRIVACY_ENCRYPTION, {38}},
        {ID_MAIN_ITEM_ENCR_CODE, {39}},
        {ID_MAIN_ITEM_ALLOW_TA, {40}},
        {ID_MAIN_ITEM_LOCK_OUT, {41}},
        {ID_MAIN_ITEM_COMP, {42}},
        {ID_MAIN_ITEM_SURVEILLANCE, {43, 44}},
        {ID_MAIN_ITEM_ANNOUNCE, {45, 46}},
        {ID_MAIN_ITEM_CLOCK_SHIFT, {47, 48, 49}},
        {ID_MAIN_ITEM_FLAT_TX, {51, 52}},
        {ID_MAIN_ITEM_EMPHASIS, {53, 54}},
        {ID_MAIN_ITEM_HPF, {55, 56}},
        {ID_MAIN_ITEM_SPL, {57, 58}},
        {ID_MAIN_ITEM_CH_INFORMATION, {5}},
        {ID_MAIN_ITEM_DSUB_AF_OUT, {50}},
        {ID_MAIN_ITEM_EMERGENCY_SYSTEM, {34}},
        {ID_MAIN_ITEM_EQUALIZER, {59, 60}},
        {ID_MAIN_ITEM_ALLOW_INTERRUPTION, {37}},
    });
    return table;
}

namespace {

// The LTR tables count from the same first command as each other, so one id can stand for
// different columns in each: ID_MAIN_ITEM_FIRST + 4 is column 5 here but columns 5 and 6 in the
// group table. An id therefore has a meaning only together with its pane kind.
MainItemColumnTable& LtrRfItemTable() {
    static MainItemColumnTable table = Rows({
        {ID_MAIN_ITEM_FIRST, {}},
        {ID_MAIN_ITEM_FIRST + 1, {1}},
        {ID_MAIN_ITEM_FIRST + 2, {2, 3}},
        {ID_MAIN_ITEM_FIRST + 3, {4}},
        {ID_MAIN_ITEM_FIRST + 4, {5}},
        {ID_MAIN_ITEM_FIRST + 5, {6}},
        {ID_MAIN_ITEM_FIRST + 6, {7, 8}},
        {ID_MAIN_ITEM_FIRST + 7, {9, 10}},
        {ID_MAIN_ITEM_FIRST + 8, {11, 12}},
        {ID_MAIN_ITEM_FIRST + 9, {13, 14}},
    });
    return table;
}

// The first row has no column, as in the RF table. Column numbers within a row need not ascend:
// the sixth row holds 8, 9 and 7.
MainItemColumnTable& LtrGroupItemTable() {
    static MainItemColumnTable table = Rows({
        {ID_MAIN_ITEM_FIRST, {}},
        {ID_MAIN_ITEM_FIRST + 1, {1}},
        {ID_MAIN_ITEM_FIRST + 2, {2, 3}},
        {ID_MAIN_ITEM_FIRST + 3, {4}},
        {ID_MAIN_ITEM_FIRST + 4, {5, 6}},
        {ID_MAIN_ITEM_FIRST + 5, {8, 9, 7}},
        {ID_MAIN_ITEM_FIRST + 6, {10}},
        {ID_MAIN_ITEM_FIRST + 7, {11}},
        {ID_MAIN_ITEM_FIRST + 8, {12}},
        {ID_MAIN_ITEM_FIRST + 9, {13}},
        {ID_MAIN_ITEM_FIRST + 10, {14}},
        {ID_MAIN_ITEM_FIRST + 11, {15}},
        {ID_MAIN_ITEM_FIRST + 12, {16, 17}},
        {ID_MAIN_ITEM_FIRST + 13, {18}},
        {ID_MAIN_ITEM_FIRST + 14, {19, 20}},
        {ID_MAIN_ITEM_FIRST + 15, {21}},
        {ID_MAIN_ITEM_FIRST + 16, {22, 23}},
        {ID_MAIN_ITEM_FIRST + 17, {24, 25}},
        {ID_MAIN_ITEM_FIRST + 18, {26, 27}},
    });
    return table;
}

} // namespace

// Hands out the live table, not a copy, so flags set through the pointer are the ones that get
// shared.
MainItemColumnTable* MainItemTableOfKind(int paneKind) {
    switch (paneKind) {
    case 1:
        return &ChannelListItemTable();
    case 2:
        return &LtrRfItemTable();
    case 3:
        return &LtrGroupItemTable();
    default:
        return nullptr;
    }
}

// Accepts no table, so the result of MainItemTableOfKind can be passed straight in. The returned
// pointer leads into the vector and would dangle if rows were added or removed.
MainItemColumn* FindMainItem(MainItemColumnTable* table, int commandId) {
    if (table == nullptr)
        return nullptr;
    for (MainItemColumn& row : *table) {
        if (row.commandId == kTableEnd)
            break;
        // The end row is tested first, so a search for -1 finds nothing instead of returning that
        // row.
        if (row.commandId == commandId)
            return &row;
    }
    return nullptr;
}

bool HasGridColumn(const MainItemColumn& row) {
    return row.columns[0] != 0 || row.columns[1] != 0 || row.columns[2] != 0;
}

// A flag missing from the profile reads as 1, so its columns show. The end row and rows without a
// column are skipped and keep the value they were built with.
void LoadMainItemSettings() {
    for (MainItemColumn& row : ChannelListItemTable())
        if (row.commandId != kTableEnd && HasGridColumn(row))
            row.shown = GetProfileInt(kMainItemSection, ItemKey(row), 1);
    // Sharing comes after the loop, since the column groups would otherwise keep the flags from
    // before the load.
    ShareChannelListShownFlags();
}

// Uses the same row test as loading, so both handle the same keys. The LTR tables are not written,
// and their flags start as shown in the next run.
void SaveMainItemSettings() {
    for (const MainItemColumn& row : ChannelListItemTable())
        if (row.commandId != kTableEnd && HasGridColumn(row))
            WriteProfileInt(kMainItemSection, ItemKey(row), row.shown);
}

namespace {

// Every group whose command matches takes the flag, so several groups may follow one row. A group
// without a matching row keeps its own.
void ShareShownFlags(const MainItemColumnTable& rows, std::vector<ChannelColumnGroup>& groups) {
    for (const MainItemColumn& row : rows)
        for (ChannelColumnGroup& group : groups)
            if (group.command == row.commandId)
                group.visible = row.shown;
}

} // namespace

void ShareChannelListShownFlags() {
    for (const MainItemColumn& row : ChannelListItemTable())
        if (ChannelColumnGroup* group = FindChannelColumnGroup(row.commandId))
            group->visible = row.shown;
    // Each LTR table is matched against its own grid's groups, because the two tables reuse the
    // same ids.
    ShareShownFlags(LtrRfItemTable(), LtrRfGridTable().groups);
    ShareShownFlags(LtrGroupItemTable(), LtrGroupGridTable().groups);
}

// Holds command ids, not columns; the row of an id still has to be looked up in a table.
const std::vector<int>& DigitalItemGroup() {
    static const std::vector<int> group = {
        ID_MAIN_ITEM_COLOR_CODE,         ID_MAIN_ITEM_DIRECT_MODE,     ID_MAIN_ITEM_REPEATER_SLOT,
        ID_MAIN_ITEM_TIMING_LEADER,      ID_MAIN_ITEM_AUTO_SEARCH,     ID_MAIN_ITEM_SEL_CALL,
        ID_MAIN_ITEM_RX_GROUP_LIST,      ID_MAIN_ITEM_PRIVATE_CONFIRM, ID_MAIN_ITEM_CONTACT_NO,
        ID_MAIN_ITEM_ALLOW_INTERRUPTION, ID_MAIN_ITEM_ENCR_CODE};
    return group;
}

const std::vector<int>& AnalogItemGroup() {
    static const std::vector<int> group = {ID_MAIN_ITEM_SUB_AUDIO, ID_MAIN_ITEM_ANI, ID_MAIN_ITEM_SIGNALING,
                                           ID_MAIN_ITEM_SQUELCH, ID_MAIN_ITEM_EQUALIZER};
    return group;
}

// The normal size has no case of its own, so a result of 1.0 does not tell whether the command was
// a font-size command at all.
float FontRateOfCommand(int commandId) {
    switch (commandId) {
    case ID_VIEW_FONT_SIZE_85:
        return 0.85f;
    case ID_VIEW_FONT_SIZE_125:
        return 1.25f;
    case ID_VIEW_FONT_SIZE_150:
        return 1.5f;
    default:
        return 1.0f;
    }
}
