#pragma once
// The group list's nine columns: one GridColumnDesc row per column (its
// width in twips, option table, edit kind, text length and what Space, a
// double click and Enter do), the two header caption rows, and each
// column's restriction code. The pane and its editing read them.
#include "share/tables/GridColumnDesc.h"

#include <array>
#include <string>
#include <vector>

constexpr int kZoneListColumns = 9;
constexpr int kZoneListFixedRows = 2;
constexpr int kZoneListFixedCols = 1;

constexpr int kZoneListPositionColumn = 0; // "CH": position + 1
constexpr int kZoneListChannelColumn = 1;  // "List": channel + 1
constexpr int kZoneListWidthColumn = 2;    // "W/N"
constexpr int kZoneListTagColumn = 3;
constexpr int kZoneListInfoColumn = 4;
constexpr int kZoneListRxColumn = 5;
constexpr int kZoneListTxColumn = 6;
constexpr int kZoneListScanColumn = 7; // "SC"
constexpr int kZoneListPri2Column = 8; // "P2"

// Edit kinds of the group list.
constexpr int kZoneListPlain = 1;
constexpr int kZoneListText = 2;
constexpr int kZoneListCheck = 5;

// What Space, a double click or Enter does on a cell.
constexpr int kZoneListNoAction = 0;
constexpr int kZoneListOpenEditor = 2;
constexpr int kZoneListNextOption = 4;
constexpr int kZoneListToggleCheck = 5;
constexpr int kZoneListPopup = 6;

constexpr bool IsZoneListCheckColumn(int column) {
    return column == kZoneListScanColumn || column == kZoneListPri2Column;
}

// The nine rows and the end row {-1, -1, 0, ...}.
const std::vector<GridColumnDesc>& ZoneListColumnTable();
// The header captions of header row 0 or 1 in column order ("Frequency"
// over "RX" and "TX").
const std::array<std::string, kZoneListColumns>& ZoneListHeaderCaptions(int headerRow);
// The column's restriction code for a radio variant: 2 (the TAG rule) for
// the TAG column, 0 for every other column and for columns or variants
// outside the table.
int GetZoneListColumnRestriction(int column, int variant);
