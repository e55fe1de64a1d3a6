// The scan screens' option tables and row stores: the labels their keys
// give, the lists that end where the Parts of the radio end, and stores
// that never take more rows than they hold.
#include "groups/scan/ScanOptionTables.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioImageHolder.h"
#include "ui/options/ScanDisplayOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The walk stops at the row with the kOptionEnd key, so the table must contain one. Rows behind it
// are left out, which lets the tests look at stores whose size is larger than their list.
std::vector<std::string> Labels(const OptionItem* table) {
    std::vector<std::string> labels;
    for (const OptionItem* row = table; row->key != kOptionEnd; ++row)
        labels.push_back(row->label);
    return labels;
}

// An unlisted key gives an empty label, not the nearest row: 7 lies between keys 5 and 10 of the
// check times and matches neither.
TEST(ScanTables, KeysGiveTheirLabelsAndUnlistedValuesNone) {
    const struct {
        OptionTable& table;
        int key;
        const char* label;
    } cases[] = {
        {PriCheckTimeOptions(), 0, "Disable"},
        {PriCheckTimeOptions(), 5, "0.5 sec"},
        {PriCheckTimeOptions(), 75, "7.5 sec"},
        {PriCheckTimeOptions(), 7, ""},
        {ScanTypeOptions(), 1, "Vote"},
        {ScanRevertChOptions(), 2, "CH Position"},
        {ScanRevertChOptions(), 6, ""},
        {ScanGroupNumberOptions(), 15, "Grp16"},
        {ScanSettingTypeOptions(), 1, "Individual"},
        {ScanRevertShortOptions(), 2, "CH Posi"},
        {ScanGridCheckTexts(), 0, " - "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetOptionLabelOrEmpty(c.table.data(), c.key), c.label) << c.key;
    // "Disable" plus the 15 steps from 0.5 to 7.5 sec.
    EXPECT_EQ(OptionRowCount(PriCheckTimeOptions().data()), 16);
}

// The label is the key times 0.25: 8 gives 2.00 sec and 255, the largest value a byte holds, gives
// 63.75 sec.
TEST(ScanTables, ResumeTimesRunInQuarterSecondsFromKey1) {
    OptionTable rows;
    FillResumeTimeRows(&rows);
    ASSERT_EQ(rows.size(), kResumeTimeRowsCapacity);
    EXPECT_EQ(OptionRowCount(rows.data()), 255);
    EXPECT_EQ(GetOptionLabelOrEmpty(rows.data(), 1), "0.25 sec");
    EXPECT_EQ(GetOptionLabelOrEmpty(rows.data(), 8), "2.00 sec");
    EXPECT_EQ(GetOptionLabelOrEmpty(rows.data(), 255), "63.75 sec");
    // A stored resume time of 0 therefore finds no row, which is why the Scan Setting dialog shows
    // it blank.
    EXPECT_EQ(FindOptionRowByKey(rows.data(), 0), -1);
}

// A group number table holds 33 rows: the 17th group takes the end row's key.
TEST(ScanTables, GroupNumbersEndAfterTheSixteenthGroup) {
    for (OptionTable* table : {&ScanGroupNumberOptions(), &ScanChannelOptions()}) {
        ASSERT_EQ(table->size(), 33u);
        EXPECT_EQ((*table)[16].key, kOptionEnd);
        // Row 17 has an ordinary key, but a reader stops at row 16. The count is therefore 16
        // although the table has 33 rows.
        EXPECT_EQ((*table)[17].key, 0);
        EXPECT_EQ(OptionRowCount(table->data()), 16);
    }
    EXPECT_EQ(ScanChannelOptions()[9].label, "CH");
}

// The grid's copy of a channel combo of up to 1,024 rows stops at its 34
// rows, the last of them the end row.
TEST(ScanTables, AStoreTakesNoMoreRowsThanItHolds) {
    OptionTable source;
    for (int key = 0; key < 1024; ++key)
        source.push_back({key, "CH" + std::to_string(key), {}});
    // The empty item closes the source behind its 1,024 rows.
    source.push_back({});
    OptionTable& store = ScanGridChannelRows();
    CopyRowsIntoStore(&store, source.data());
    ASSERT_EQ(store.size(), 34u);
    // Of the 34 rows, 33 hold choices with keys 0 to 32. The copy gives up the rest of the source
    // to keep the last row for the end key, without which a reader would run past the store.
    EXPECT_EQ(OptionRowCount(store.data()), 33);
    EXPECT_EQ(store[32].label, "CH32");
    EXPECT_EQ(store[33].key, kOptionEnd);

    // The store is shared and still full from the first copy. A shorter source has to end the list
    // after its own row, or the old labels from "CH1" on would show again.
    CopyRowsIntoStore(&store, MakeOptionTable({{4, "four"}}).data());
    EXPECT_EQ(Labels(store.data()), std::vector<std::string>{"four"});
}

TEST(ScanTables, ScanDisplayChoicesByGroupCountAndRow) {
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
    // The row equal to the row count is the group scan row: 32 of 32 or 8 of 8, while 7 of 8 is
    // still a scan list. "Group TAG" needs a list row and a group count other than 1; a count of 0
    // offers it as well.
    const struct {
        std::uint8_t maxGroup;
        int rowCount;
        int row;
        std::vector<std::string> labels;
    } cases[] = {
        {1, 32, 0, {"- SCAN -", "Revert CH"}},
        {0, 32, 5, {"- SCAN -", "Revert CH", "Group TAG"}},
        {40, 32, 5, {"- SCAN -", "Revert CH", "Group TAG"}},
        {1, 32, 32, {"GRP SCAN", "Revert CH"}},
        {8, 8, 8, {"GRP SCAN", "Revert CH"}},
        {8, 8, 7, {"- SCAN -", "Revert CH", "Group TAG"}},
    };
    for (const auto& c : cases) {
        image->bytes[kField_RadioInfoMaxGroup.offset] = c.maxGroup;
        // All cases fill the same store. The two-row cases after the three-row ones show that a
        // shorter list ends properly while the store keeps its full size.
        OptionTable& out = ScanDisplayRows1();
        BuildScanDisplayOptions(&out, image, c.row, c.rowCount);
        EXPECT_EQ(Labels(out.data()), c.labels) << int(c.maxGroup) << " row " << c.row;
        EXPECT_EQ(out.size(), kScanDisplayRowsCapacity);
    }
}

} // namespace
