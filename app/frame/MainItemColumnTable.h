#pragma once
// The View > Main Items rows of the list panes: for each command, whether
// its column group is shown and the grid columns it shows or hides. One
// table for each list pane kind that has columns (1 channel list, 2 LTR RF
// list, 3 LTR group list). The shown flags are the program's state for the
// whole run; those of the channel list are kept in the profile.
#include "resources/ResourceIds.h"

#include <array>
#include <vector>

struct MainItemColumn {
    int commandId;              // -1 ends the table
    int shown;                  // 1 shown, 0 hidden
    std::array<int, 3> columns; // grid columns, 0 = none
};
using MainItemColumnTable = std::vector<MainItemColumn>;

inline constexpr int kFirstMainItemCommand = ID_MAIN_ITEM_FIRST;
inline constexpr int kLastMainItemCommand = ID_MAIN_ITEM_LAST;

// The table of a pane kind; none for a kind without columns.
MainItemColumnTable* MainItemTableOfKind(int paneKind);
MainItemColumnTable& ChannelListItemTable();

// The row of the command id, none when the table lacks it.
MainItemColumn* FindMainItem(MainItemColumnTable* table, int commandId);
bool HasGridColumn(const MainItemColumn& row);

// "MainItem"/"Item_CONV<n>" (n = command id - ID_MAIN_ITEM_FIRST) of the channel list's
// rows that have a grid column. Loading shares the flags with the pane.
void LoadMainItemSettings();
void SaveMainItemSettings();
// The channel grid shows or hides its column groups by their own flags at
// every rebuild: they take the channel list rows' shown flags (the LTR grids
// those of their own rows), so that a column the View menu hid stays hidden.
void ShareChannelListShownFlags();

// The command groups Digital (ID_MAIN_ITEM_DIGITAL) and Analog (ID_MAIN_ITEM_ANALOG) switch together.
const std::vector<int>& DigitalItemGroup();
const std::vector<int>& AnalogItemGroup();

// The screen font rate of a font-size command (ID_VIEW_FONT_SIZE_85 to _150: 0.85, 1.0, 1.25,
// 1.5); 1.0 for any other command.
float FontRateOfCommand(int commandId);
