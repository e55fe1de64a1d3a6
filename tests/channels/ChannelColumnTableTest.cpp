// The channel grid's column table, captions, column groups and the columns a
// radio keeps hidden.
#include "channels/cells/ChannelColumnTable.h"
#include "channels/options/ChannelDigitalOptionTables.h"
#include "channels/options/ChannelGridOptionTables.h"
#include "channels/options/CheckOptionTables.h"
#include "data/fields/settings/CommonFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The table holds 61 columns and an end row of -1. Each entry stands at the index of its own
// column, so code may look a column up by its number; a row put in the wrong place would break
// that.
TEST(ChannelColumnTableTest, RowsDescribeTheColumns) {
    const auto& table = ChannelColumnTable();
    ASSERT_EQ(table.size(), 62u);
    for (int column = 0; column < kChannelGridColumns; ++column) {
        EXPECT_EQ(table[column].column, column);
        EXPECT_EQ(table[column].widthGroup, 0);
        EXPECT_EQ(table[column].clickAction, 0);
    }
    EXPECT_EQ(table[61].column, -1);
    EXPECT_EQ(table[61].widthGroup, -1);

    // Options are compared by address, not by content: a column has to point at the shared table
    // itself, and a copy with the same rows would fail.
    struct Row {
        int column, width, kind, maxLength, space, doubleClick, enter;
        OptionItem* options;
    } rows[] = {
        {0, 615, 1, 0, 1, 1, 1, nullptr},
        {1, 405, 5, 0, 5, 5, 5, CheckOptions().data()},
        {3, 510, 1, 0, 4, 4, 4, ChannelGridWidthOptions().data()},
        {4, 1560, 2, 8, 2, 2, 2, nullptr},
        {7, 1140, 2, 9, 4, 2, 2, nullptr},
        {16, 930, 2, 3, 6, 6, 6, ContactNumberOptions().data()},
        {24, 510, 1, 0, 0, 6, 6, ScanGroupCodeOptions().data()},
        {37, 1455, 5, 0, 5, 5, 5, CheckOptionsInverted().data()},
        {59, 480, 5, 2, 4, 4, 4, EqRxCheckOptions().data()},
        {60, 930, 5, 2, 5, 5, 5, EqIntMicCheckOptions().data()},
    };
    for (const Row& r : rows) {
        // All seven properties are compared as one tuple, so a failure names the column but not
        // the property that differs.
        const GridColumnDesc& d = table[r.column];
        EXPECT_EQ(std::tie(d.defaultWidth, d.editKind, d.maxLength, d.spaceAction, d.doubleClickAction,
                           d.enterAction, d.options),
                  std::tie(r.width, r.kind, r.maxLength, r.space, r.doubleClick, r.enter, r.options))
            << r.column;
    }
    // The first row of this table has key 255, the value that "-" stores in the equalizer column.
    const GridColumnDesc eq = GetEqRxColumnDesc();
    EXPECT_EQ(eq.column, 59);
    EXPECT_EQ(eq.options[0].key, 255);
}

// The grid has two header rows. Neighbours with the same top caption, such as columns 6 and 7,
// differ in the bottom row, while a column with a single heading repeats it in both rows, line
// break included.
TEST(ChannelColumnTableTest, HeaderCaptions) {
    const auto& top = ChannelHeaderCaptions(0);
    const auto& bottom = ChannelHeaderCaptions(1);
    EXPECT_EQ(top[6], "Frequency");
    EXPECT_EQ(top[7], "Frequency");
    EXPECT_EQ(bottom[6], "RX");
    EXPECT_EQ(bottom[7], "TX");
    EXPECT_EQ(top[10], "Rpt/Time\nSlot");
    EXPECT_EQ(bottom[10], "Rpt/Time\nSlot");
    EXPECT_EQ(top[38], "PVCY\nENCR");
    EXPECT_EQ(bottom[38], "PVCY\nENCR");
    EXPECT_EQ(top[0], "CH\nNo.");
    EXPECT_EQ(bottom[60], "INT MIC");
}

// The list has a fixed length of 62. Its 21 check box columns come first in ascending order, and
// the 41 places left hold -1, so a reader can stop at the first -1.
TEST(ChannelColumnTableTest, CheckBoxColumnsArePaddedWithMinusOne) {
    const auto list = ListCheckBoxColumns();
    const std::vector<int> checks = {1,  9,  12, 13, 15, 25, 28, 29, 37, 40, 42,
                                     47, 48, 49, 50, 51, 52, 53, 54, 59, 60};
    EXPECT_TRUE(std::equal(checks.begin(), checks.end(), list.begin()));
    EXPECT_TRUE(std::all_of(list.begin() + checks.size(), list.end(), [](int c) { return c == -1; }));
    EXPECT_EQ(list.size(), 62u);
}

// Counts how often each column occurs in the groups. Apart from column 24, which is in none, each
// column from 1 up has to occur exactly once, or two commands would govern the same column.
TEST(ChannelColumnTableTest, EveryColumnButChNoAndScGrpSitsInOneGroup) {
    std::vector<int> seen(kChannelGridColumns, 0);
    int menuItems = 0;
    for (const ChannelColumnGroup& group : ChannelColumnVisibility()) {
        // The group with command -1 ends the list.
        if (group.command == -1)
            break;
        EXPECT_GE(group.command, kFirstColumnCommand);
        EXPECT_LE(group.command, kLastColumnCommand);
        // A group has three places and fills the spare ones with 0. This is why column 0 can never
        // be a member of a group.
        for (int column : group.columns)
            if (column != 0)
                ++seen[static_cast<std::size_t>(column)];
        // A group may lack a menu text, so the number of menu items is counted apart from the
        // groups.
        menuItems += group.menuText.empty() ? 0 : 1;
    }
    EXPECT_EQ(menuItems, 36);
    for (int column = 1; column < kChannelGridColumns; ++column)
        EXPECT_EQ(seen[static_cast<std::size_t>(column)], column == 24 ? 0 : 1) << column;
    // One command may cover several columns: 33421 stands for 30, 31 and 32 together. An unknown
    // command gives a null pointer, which callers have to check.
    ASSERT_NE(FindChannelColumnGroup(33421), nullptr);
    EXPECT_EQ(FindChannelColumnGroup(33421)->columns, (std::array<int, 3>{30, 31, 32}));
    EXPECT_EQ(FindChannelColumnGroup(33400), nullptr);
}

// What is hidden depends on product type, display type and DSP firmware, all read from the image
// on each call, so changing the bytes between the checks is enough.
TEST(ChannelColumnTableTest, RestrictionCodesHideColumnsPerRadio) {
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
    // Variant 0: product type 1 with display type 0.
    SetRadioInfoProductType(image, 1);
    SetRadioInfoDisplayType(image, 0);
    // The firmware version takes four bytes with two decimal digits in each, read as hex digits:
    // 0x01 and 0x14 mean 1.14.
    image->bytes[119088] = 0x01; // DSP firmware 1.14.00.00
    image->bytes[119089] = 0x14;
    struct Case {
        int column;
        bool hidden;
    } variant0[] = {{0, false}, {12, true}, {24, true},  {28, false}, {30, true}, {45, true},
                    {47, true}, {50, true}, {37, false}, {60, false}, {1, false}};
    for (const Case& c : variant0)
        EXPECT_EQ(IsChannelColumnHidden(image, c.column), c.hidden) << c.column;

    image->bytes[119089] = 0x13; // 1.13: no microphone equalizer, interruption still there
    EXPECT_TRUE(IsChannelColumnHidden(image, 60));
    EXPECT_FALSE(IsChannelColumnHidden(image, 37));
    image->bytes[119088] = 0x00;
    image->bytes[119089] = 0x03;
    image->bytes[119090] = 0x00;
    image->bytes[119091] = 0x04; // 0.03.00.04
    EXPECT_TRUE(IsChannelColumnHidden(image, 37));

    // Product type 0 (variants 3 and 4): Save RX and Light hidden, D-SUB shown.
    SetRadioInfoProductType(image, 0);
    // The first argument is the column and the second the variant. Code 0 means no restriction,
    // and column 61, just past the grid, gets it too.
    EXPECT_EQ(GetChannelColumnRestrictionCode(28, 3), 3);
    EXPECT_TRUE(IsChannelColumnHidden(image, 28));
    EXPECT_TRUE(IsChannelColumnHidden(image, 43));
    EXPECT_FALSE(IsChannelColumnHidden(image, 50));
    EXPECT_EQ(GetChannelColumnRestrictionCode(61, 0), 0);
    EXPECT_EQ(GetChannelColumnRestrictionCode(1, 5), 0);
}

} // namespace
