/*
 * Pins rows of the radio model's option tables and the lookups over them, by key, by position and
 * by row count.
 */
#include "share/tables/RadioModelTables.h"

#include <gtest/gtest.h>

namespace {

TEST(RadioModelTablesTest, FreqBandLookups) {
    // A key packs two numbers as bandType * 256 + frequencyType: 1027 is 4 * 256 + 3. The next
    // key, 1028, has no row, so both lookups give -1.
    EXPECT_EQ(GetFreqBandType(1027), 4);
    EXPECT_EQ(GetFreqBandFrequencyType(1027), 3);
    EXPECT_EQ(GetFreqBandType(1028), -1);
    EXPECT_EQ(GetFreqBandFrequencyType(1028), -1);
    ASSERT_EQ(FreqBandTable().size(), 9u);
    for (const FreqBandItem& row : FreqBandTable())
        EXPECT_EQ(row.key, row.bandType * 256 + row.frequencyType) << row.label;
}

TEST(RadioModelTablesTest, LabelsAsTheScreensShowThem) {
    EXPECT_EQ(GetOptionLabel(BandNameTable().data(), 512), "VHF(D0)");
    EXPECT_EQ(GetOptionLabel(BandNameTable().data(), 4 * 256 + 11), "UHF-L");
    EXPECT_EQ(OptionRowCount(BandNameTable().data()), 16);
    EXPECT_EQ(GetOptionLabel(NewKeypadTable().data(), 1), " 4 Key(KPR-640)");
    EXPECT_EQ(NewPanelTable()[2].label, "None(KPR-610)");
    EXPECT_EQ(OptionRowCount(NewPanelTable().data()), 4);
    EXPECT_EQ(GetOptionLabel(EnableDisableTable().data(), 1), "Disable");
    EXPECT_EQ(EnableDisableTable().back().key, kOptionEnd);
}

} // namespace
