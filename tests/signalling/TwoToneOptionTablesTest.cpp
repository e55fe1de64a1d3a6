// The value lists of the 2-Tone Setting dialog and the standard tones.
#include "signalling/TwoToneOptionTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the option tables of the 2-Tone Setting dialog and the table of standard tones. Short
// tables are flattened to their labels by Labels and compared whole, while longer ones are probed
// at single indices. Row finds a standard tone by its label, so those checks do not depend on
// exact positions.
std::vector<std::string> Labels(const OptionTable& table) {
    std::vector<std::string> labels;
    for (const OptionItem& row : table)
        labels.push_back(row.label);
    return labels;
}

// Returns the first match as a pointer into the table itself, or null. Two results from one table
// can therefore be compared for order, provided both were found.
const OptionItem* Row(const OptionTable& table, const std::string& label) {
    for (const OptionItem& row : table)
        if (row.label == label)
            return &row;
    return nullptr;
}

} // namespace

TEST(TwoToneOptionTables, ListsEndWithTheEmptyRowAndKeepTheirOrder) {
    EXPECT_EQ(Labels(TwoToneDecodePrecisionOptions()),
              (std::vector<std::string>{"0.5%", "1.0%", "1.5%", "2.0%", "2.5%", "3.0%", "3.5%", "4.0%", ""}));
    // Precision keys are tenths of a percent, so 4.0% has key 40.
    EXPECT_EQ(TwoToneDecodePrecisionOptions()[7].key, 40);
    const OptionTable& interval = TwoToneBeepRepeatIntervalOptions();
    EXPECT_EQ(interval[3].label, "6 sec");
    EXPECT_EQ(interval[16].key, 0);
    EXPECT_EQ(interval[16].label, "Endless");
    EXPECT_EQ(interval[17].key, kOptionEnd);
    EXPECT_EQ(Labels(TwoToneCallKeyCodeOptions()).front(), "Disable");
    EXPECT_EQ(TwoToneCallKeyCodeOptions()[8].label, "Enc-8");
    // The index and the key differ: Disable takes row 0, so Enc-8 stands in row 8 while its key is
    // the zero-based 7.
    EXPECT_EQ(TwoToneCallKeyCodeOptions()[8].key, 7);
    EXPECT_EQ(TwoToneCallBeepLevelOptions()[0].key, 255);
    EXPECT_EQ(TwoToneCallBeepLevelOptions()[16].label, "15");
    EXPECT_EQ(TwoToneGroupToneCodeOptions()[15].label, "F");
    EXPECT_EQ(Labels(TwoToneGroupToneOptions()),
              (std::vector<std::string>{"Disable", "1st Tone", "2nd Tone", ""}));
}

TEST(TwoToneOptionTables, StandardFrequenciesAreGroupedUnderNumberedHeaders) {
    const OptionTable& table = TwoToneStandardFrequencies();
    ASSERT_EQ(table.size(), 180U);
    EXPECT_EQ(table.back().key, kOptionEnd);
    EXPECT_EQ(table.back().label, "");
    // Tone keys are tenths of a hertz, as in "110 - 330.5" with key 3305. Group headers have
    // negative keys, which no frequency can equal.
    const struct {
        const char* label;
        int key;
    } rows[] = {
        {"[CORVANE-1]", -2},   {"110 - 330.5", 3305},  {"130 -1092.4", 10924}, {"131 - 288.5", 2885},
        {"[CORVANE-6]", -7},   {"190 -1122.5", 11225}, {"[CORVANE-10]", -8},   {"[GE Type 99-A]", -10},
        {"A0 - 682.5", 6825},  {"DIA - 742.5", 7425},  {"RA0 -1980.0", 19800}, {"[REACH 2T-E]", -17},
        {"RE9 - 609.0", 6090},
    };
    for (const auto& r : rows) {
        const OptionItem* row = Row(table, r.label);
        // Ends the test when a label is missing, before the pointer is used. Both headers compared
        // for order further down are among these rows.
        ASSERT_NE(row, nullptr) << r.label;
        EXPECT_EQ(row->key, r.key) << r.label;
    }
    // The sixth group stands before the seventh although its codes are higher.
    EXPECT_LT(Row(table, "[CORVANE-6]"), Row(table, "[CORVANE-10]"));
    for (const OptionItem& row : table)
        EXPECT_TRUE(row.baseText.empty()) << row.label;
}
