/*
 * Builds the fixed description of the group list's grid from one constant row per column and hands
 * it out by reference. Option tables are held as functions, so they are asked for when the column
 * table is first requested and not while static data is being set up. The column table and the
 * captions are function-local statics, filled once and shared by later callers.
 */
#include "groups/ZoneListColumns.h"

#include "channels/options/ChannelRadioOptionTables.h"
#include "channels/options/CheckOptionTables.h"

namespace {

using TableFn = OptionTable& (*)();

struct ColumnRow {
    int width;
    int kind;
    int maxLength;
    TableFn options;
    int space, doubleClick, enter;
};

constexpr int kVariants = 5;
constexpr int kTagRule = 2;

// Row order is the column number, because MakeTable numbers the rows by index. TX is the one row
// whose Space action differs from its double click and Enter.
const ColumnRow kColumns[kZoneListColumns] = {
    {480, kZoneListPlain, 0, nullptr, kZoneListNoAction, kZoneListNoAction, kZoneListNoAction},
    {480, kZoneListText, 4, nullptr, kZoneListOpenEditor, kZoneListOpenEditor, kZoneListOpenEditor},
    {480, kZoneListPlain, 0, ChannelWidthCodeOptions, kZoneListNextOption, kZoneListNextOption,
     kZoneListNextOption},
    {1500, kZoneListText, 8, nullptr, kZoneListOpenEditor, kZoneListOpenEditor, kZoneListOpenEditor},
    {540, kZoneListPlain, 0, nullptr, kZoneListPopup, kZoneListPopup, kZoneListPopup},
    {1200, kZoneListText, 9, nullptr, kZoneListOpenEditor, kZoneListOpenEditor, kZoneListOpenEditor},
    {1200, kZoneListText, 9, nullptr, kZoneListNextOption, kZoneListOpenEditor, kZoneListOpenEditor},
    {405, kZoneListCheck, 0, CheckOptionsInverted, kZoneListToggleCheck, kZoneListToggleCheck,
     kZoneListToggleCheck},
    {405, kZoneListCheck, 0, CheckOptions, kZoneListToggleCheck, kZoneListToggleCheck, kZoneListToggleCheck},
};

std::vector<GridColumnDesc> MakeTable() {
    std::vector<GridColumnDesc> table;
    for (int column = 0; column < kZoneListColumns; ++column) {
        const ColumnRow& row = kColumns[column];
        GridColumnDesc desc;
        desc.column = column;
        desc.widthGroup = 0;
        desc.defaultWidth = row.width;
        // Only the address of the option rows is kept, so the table behind it must stay alive and
        // must not be reallocated.
        desc.options = row.options != nullptr ? row.options().data() : nullptr;
        desc.editKind = row.kind;
        desc.maxLength = row.maxLength;
        desc.spaceAction = row.space;
        desc.doubleClickAction = row.doubleClick;
        desc.enterAction = row.enter;
        table.push_back(desc);
    }
    GridColumnDesc end;
    // The end row sits at index 9, just after the valid columns 0 to 8.
    end.column = -1;
    end.widthGroup = -1;
    table.push_back(end);
    return table;
}

} // namespace

const std::vector<GridColumnDesc>& ZoneListColumnTable() {
    static const std::vector<GridColumnDesc> table = MakeTable();
    return table;
}

const std::array<std::string, kZoneListColumns>& ZoneListHeaderCaptions(int headerRow) {
    static const std::array<std::string, kZoneListColumns> rows[] = {
        {"CH", "List", "W/N", "TAG", "Info", "Frequency", "Frequency", "SC", "P2"},
        {"CH", "List", "W/N", "TAG", "Info", "RX", "TX", "SC", "P2"},
    };
    return rows[headerRow == 0 ? 0 : 1];
}

int GetZoneListColumnRestriction(int column, int variant) {
    // For the TAG column, variants 0 to 4 give 2, while -1 or 5 gives 0.
    if (column != kZoneListTagColumn || variant < 0 || variant >= kVariants)
        return 0;
    return kTagRule;
}
