#pragma once
// The channel grid's columns: one GridColumnDesc row per column (the width,
// option table, edit kind and key actions of each), the two header caption
// rows, the column groups the user shows or hides, and the restriction code
// of each column per radio variant. The row model and the grid pane both
// read them.
#include "data/image/RadioDataImage.h"
#include "resources/ResourceIds.h"
#include "share/tables/GridColumnDesc.h"

#include <array>
#include <string>
#include <vector>

constexpr int kChannelGridColumns = 61;
constexpr int kChannelGridFixedRows = 2;
constexpr int kChannelGridHeaderRows = 2;
// The columns that stay in place when the grid scrolls sideways are the
// visible ones up to this column (CH No. to Frequency TX).
constexpr int kChannelGridLastFrozenColumn = 7;

// Edit kinds of the channel grid.
constexpr int kEditNone = 1;
constexpr int kEditText = 2;
constexpr int kEditList = 3;
constexpr int kEditFlag = 4;
constexpr int kEditCheck = 5;

// Cell actions of the channel grid (Space, double click, Enter, click).
constexpr int kActionNone = 0;
constexpr int kActionSwitchInUse = 1;
constexpr int kActionOpenEditor = 2;
constexpr int kActionGridList = 3;
constexpr int kActionNextValue = 4;
constexpr int kActionNextValueRebuild = 5;
constexpr int kActionPopup = 6;

// The 61 rows and the end row {-1, -1, 0, ...}. Column 59's row is the one
// GetEqRxColumnDesc gives.
std::vector<GridColumnDesc>& ChannelColumnTable();
GridColumnDesc GetEqRxColumnDesc();

// Header captions of header row 0 or 1; "\n" breaks a caption's line. Equal
// neighbours merge on screen ("Frequency" over RX and TX).
const std::array<std::string, kChannelGridColumns>& ChannelHeaderCaptions(int headerRow);

// The check columns (edit kind 5) in column order, then -1 up to 61 entries,
// then one more -1.
std::array<int, kChannelGridColumns + 1> ListCheckBoxColumns();

// A column group of the column menu: its command id, whether it is shown
// (owned by the main frame, which loads and saves it), up to three columns
// (0 ends the list) and its menu text (empty: no menu item).
struct ChannelColumnGroup {
    int command = -1;
    int visible = 1;
    std::array<int, 3> columns{};
    std::string menuText;
};
// The groups, ended by command -1.
std::vector<ChannelColumnGroup>& ChannelColumnVisibility();
// The group of a command id; null when none.
ChannelColumnGroup* FindChannelColumnGroup(int command);
constexpr int kFirstColumnCommand = ID_MAIN_ITEM_FIRST;
constexpr int kLastColumnCommand = ID_MAIN_ITEM_LAST;

// The column's restriction code for the radio variant (0-4); 0 for anything
// out of range.
int GetChannelColumnRestrictionCode(int column, int variant);
// Whether the radio keeps the column hidden whatever its group's item says:
// codes 3 and 4 always; code 5 for Allow Interruption with DSP firmware older
// than 0.03.00.05, for EQ INT MIC with DSP firmware older than 1.14.00.00,
// and for the Announce columns while the common-settings bit 8 is set.
bool IsChannelColumnHidden(const RadioDataImage* image, int column);
