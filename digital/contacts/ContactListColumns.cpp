/*
 * Holds the grid column tables, header texts and editor rules of the two lists as constant data
 * behind accessor functions. Each column table has one entry more than its list has columns, a
 * default-made one that closes it. Lookups by column are bounds-checked, so a bad index gives a
 * fallback value instead of reading past the array.
 */
#include "digital/contacts/ContactListColumns.h"

#include "digital/DmrOptionTables.h"

#include <array>

namespace {

constexpr int kNameCharMode = 11;
constexpr int kDigitsCharMode = 1;

const std::array<const char*, kContactListColumns> kHeaders = {"No.",     "TAG",  "TX ID Type",
                                                               "Call ID", "Tone", "Play"};

// Indexed by column. In the call ID entry 8 is the length limit, and the two numbers after it are
// the lowest and highest value.
const std::array<HEditFormat, kContactListColumns> kEditFormats = {{
    {0, 0, 0, 0, 0},
    {0, 8, 0, 0, kNameCharMode},
    {0, 0, 0, 0, 0},
    {0, 8, 1.0, 16776415.0, kDigitsCharMode},
    {0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0},
}};

constexpr HEditFormat kRxGroupEditFormat = {0, 3, 0, 999, kDigitsCharMode};

// One action serves both double-click and Enter, so the two cannot differ within a column.
GridColumnDesc Column(int column, int width, OptionItem* options, int kind, int maxLength, int action) {
    GridColumnDesc desc;
    desc.column = column;
    desc.widthGroup = 0;
    desc.defaultWidth = width;
    desc.options = options;
    desc.editKind = kind;
    desc.maxLength = maxLength;
    desc.doubleClickAction = action;
    desc.enterAction = action;
    return desc;
}

} // namespace

const GridColumnDesc* ContactListColumnTable() {
    static const std::array<GridColumnDesc, kContactListColumns + 1> table = {
        Column(0, 510, nullptr, kColumnFixedText, 0, kActionNone),
        Column(1, 1035, nullptr, kColumnText, 8, kActionEdit),
        Column(2, 1245, DmrContactCallTypeOptions().data(), kColumnList, 0, kActionGridList),
        Column(3, 1245, nullptr, kColumnText, 8, kActionEdit),
        Column(4, 1140, DmrContactToneOptions().data(), kColumnList, 0, kActionGridList),
        Column(5, 540, nullptr, kColumnPicture, 0, kActionPlay),
        GridColumnDesc{},
    };
    return table.data();
}

const char* ContactListHeader(int column) {
    return column >= 0 && column < kContactListColumns ? kHeaders[static_cast<std::size_t>(column)] : "";
}

// Column 6 or -1 falls back to entry 0, which holds zeros and so sets no rule.
const HEditFormat& ContactListEditFormat(int column) {
    return kEditFormats[column >= 0 && column < kContactListColumns ? static_cast<std::size_t>(column) : 0];
}

const GridColumnDesc* RxGroupListColumnTable() {
    static const std::array<GridColumnDesc, kRxGroupColumns + 1> table = {
        Column(0, 510, nullptr, kColumnText, 0, kActionPick),
        Column(1, 2085, nullptr, kColumnText, 0, kActionPick),
        Column(2, 1530, nullptr, kColumnText, 0, kActionPick),
        GridColumnDesc{},
    };
    return table.data();
}

const HEditFormat& RxGroupListEditFormat() {
    return kRxGroupEditFormat;
}
