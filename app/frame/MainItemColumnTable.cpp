#include "app/frame/MainItemColumnTable.h"

#include "channels/cells/ChannelColumnTable.h"
#include "channels/ltr/LtrGridTable.h"
#include "platform/sys/core/TextUtil.h"
#include "resources/ResourceIds.h"
#include "share/program/XmlProfile.h"

namespace {

constexpr const char* kMainItemSection = "MainItem";
constexpr int kTableEnd = -1;

MainItemColumnTable Rows(std::initializer_list<std::pair<int, std::array<int, 3>>> rows) {
    MainItemColumnTable table;
    for (const auto& [id, columns] : rows)
        table.push_back({id, 1, columns});
    table.push_back({kTableEnd, 1, {0, 0, 0}});
    return table;
}

std::string ItemKey(const MainItemColumn& row) {
    return FormatString("Item_CONV%d", row.commandId - kFirstMainItemCommand);
}

} // namespace

MainItemColumnTable& ChannelListItemTable() {
    static MainItemColumnTable table = Rows({
        {33403, {1}},      {33404, {2}},      {33405, {3}},          {33406, {4}},          {33407, {6, 7}},
        {33408, {8}},      {33441, {9}},      {33409, {10}},         {33442, {11}},         {33444, {12, 13}},
        {33410, {14}},     {33411, {15}},     {33412, {16}},         {33413, {17, 18}},     {33414, {19}},
        {33415, {20, 21}}, {33416, {22}},     {33417, {23}},         {33418, {25}},         {33419, {26}},
        {33443, {27}},     {33420, {28, 29}}, {33421, {30, 31, 32}}, {33422, {33}},         {33423, {35}},
        {33424, {36}},     {33425, {38}},     {33445, {39}},         {33426, {40}},         {33427, {41}},
        {33428, {42}},     {33429, {43, 44}}, {33430, {45, 46}},     {33431, {47, 48, 49}}, {33432, {51, 52}},
        {33433, {53, 54}}, {33434, {55, 56}}, {33435, {57, 58}},     {33436, {5}},          {33437, {50}},
        {33438, {34}},     {33439, {59, 60}}, {33440, {37}},
    });
    return table;
}

namespace {

MainItemColumnTable& LtrRfItemTable() {
    static MainItemColumnTable table = Rows({
        {33403, {}},
        {33404, {1}},
        {33405, {2, 3}},
        {33406, {4}},
        {33407, {5}},
        {33408, {6}},
        {33409, {7, 8}},
        {33410, {9, 10}},
        {33411, {11, 12}},
        {33412, {13, 14}},
    });
    return table;
}

MainItemColumnTable& LtrGroupItemTable() {
    static MainItemColumnTable table = Rows({
        {33403, {}},        {33404, {1}},      {33405, {2, 3}},   {33406, {4}},      {33407, {5, 6}},
        {33408, {8, 9, 7}}, {33409, {10}},     {33410, {11}},     {33411, {12}},     {33412, {13}},
        {33413, {14}},      {33414, {15}},     {33415, {16, 17}}, {33416, {18}},     {33417, {19, 20}},
        {33418, {21}},      {33419, {22, 23}}, {33420, {24, 25}}, {33421, {26, 27}},
    });
    return table;
}

} // namespace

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

MainItemColumn* FindMainItem(MainItemColumnTable* table, int commandId) {
    if (table == nullptr)
        return nullptr;
    for (MainItemColumn& row : *table) {
        if (row.commandId == kTableEnd)
            break;
        if (row.commandId == commandId)
            return &row;
    }
    return nullptr;
}

bool HasGridColumn(const MainItemColumn& row) {
    return row.columns[0] != 0 || row.columns[1] != 0 || row.columns[2] != 0;
}

void LoadMainItemSettings() {
    for (MainItemColumn& row : ChannelListItemTable())
        if (row.commandId != kTableEnd && HasGridColumn(row))
            row.shown = GetProfileInt(kMainItemSection, ItemKey(row), 1);
    ShareChannelListShownFlags();
}

void SaveMainItemSettings() {
    for (const MainItemColumn& row : ChannelListItemTable())
        if (row.commandId != kTableEnd && HasGridColumn(row))
            WriteProfileInt(kMainItemSection, ItemKey(row), row.shown);
}

namespace {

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
    ShareShownFlags(LtrRfItemTable(), LtrRfGridTable().groups);
    ShareShownFlags(LtrGroupItemTable(), LtrGroupGridTable().groups);
}

const std::vector<int>& DigitalItemGroup() {
    static const std::vector<int> group = {33408, 33441, 33409, 33442, 33443, 33444,
                                           33410, 33411, 33412, 33440, 33445};
    return group;
}

const std::vector<int>& AnalogItemGroup() {
    static const std::vector<int> group = {33413, 33414, 33415, 33416, 33439};
    return group;
}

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
