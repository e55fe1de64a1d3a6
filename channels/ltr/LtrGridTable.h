#pragma once
// What tells one LTR grid pane from the other: its template, window text and
// profile section, its column table, the two header caption rows, the
// column groups of the column menu, the option tables it translates and its
// columns' restriction codes.
#include "channels/cells/ChannelColumnTable.h"
#include "resources/ResourceIds.h"
#include "share/tables/GridColumnDesc.h"

#include <string>
#include <vector>

constexpr int kLtrGridId = IDC_CHANNEL_GRID;
constexpr int kLtrGridFixedRows = 2;

struct LtrGridTable {
    int templateId = 0;
    const char* windowText = "";
    const char* profileKey = "";
    // One row per column, in column order (no end row).
    std::vector<GridColumnDesc> columns;
    std::vector<std::string> captions[2];
    // The column menu's groups; a group's columns end at the first 0.
    std::vector<ChannelColumnGroup> groups;
    // Translated for RID (0, template, 3301 + n) in this order.
    std::vector<OptionTable*> translatedTables;
    // The restriction code of a column for a radio variant (service level 0).
    int (*restriction)(int column, int variant) = nullptr;

    int ColumnCount() const { return static_cast<int>(columns.size()); }
    const GridColumnDesc& Column(int column) const { return columns[static_cast<std::size_t>(column)]; }
};

LtrGridTable& LtrGroupGridTable();
LtrGridTable& LtrRfGridTable();
