// The value lists of the 5-Tone Common dialog: the edge rows of the fixed
// and the generated lists, where each generated list ends, and a second
// writing that brings back the English labels but keeps the base texts.
#include "signalling/fivetone/FiveToneCommonOptionTables.h"

#include <gtest/gtest.h>

namespace {

// The table is held as a function and not as a reference, so it is looked up when a row is
// checked, after SetUp has filled it.
struct Row {
    const char* table;
    OptionTable& (*rows)();
    int index;
    int key;
    const char* label;
};

class FiveToneCommonOptionTablesTest : public ::testing::Test {
protected:
    // Building comes before the three writers. The tables are shared by the tests, and writing
    // them again before each test puts back labels that another test changed.
    void SetUp() override {
        BuildFiveToneCommonTables();
        WriteFiveToneCommonPage1Tables();
        WriteFiveToneCommonPage2Tables();
        WriteFiveToneCommonPage3Tables();
    }
};

// The key is the stored value and often differs from the row number: in the encode code list row 0
// has key 255 and row 1 has key 0. Labels scale the key by a step of their own: 255 gives "2550
// msec" at 10 per step and "5100 msec" at 20.
TEST_F(FiveToneCommonOptionTablesTest, EdgeRows) {
    const Row rows[] = {
        {"beep interval", FiveToneCommonBeepRepeatIntervalOptions, 0, 0, "Continuous"},
        {"beep interval", FiveToneCommonBeepRepeatIntervalOptions, 255, 255, "255 sec"},
        {"beep level", FiveToneCommonCallBeepLevelOptions, 0, 255, "Normal"},
        {"beep level", FiveToneCommonCallBeepLevelOptions, 16, 15, "15"},
        {"precision", FiveToneCommonDecodePrecisionOptions, 0, 10, "1.0 %"},
        {"precision", FiveToneCommonDecodePrecisionOptions, 8, 50, "5.0 %"},
        {"ID record", FiveToneCommonIdRecordOptions, 0, 1, "Disable"},
        {"lead-in gap", FiveToneCommonLeadInToneGapTimeOptions, 0, 0, "Disable"},
        {"lead-in gap", FiveToneCommonLeadInToneGapTimeOptions, 255, 255, "2550 msec"},
        {"retry", FiveToneCommonTranspondAckRetryOptions, 1, 1, "1 times"},
        {"extend 1st", FiveToneCommonExtendFirstOptions, 255, 255, "5100 msec"},
        {"lead-out", FiveToneCommonLeadOutDelayOptions, 1, 1, "5 msec"},
        {"ACK decode", FiveToneCommonAckDecodeTimeOptions, 3, 3, "0.3 sec"},
        {"ACK decode", FiveToneCommonAckDecodeTimeOptions, 255, 255, "25.5 sec"},
        {"auto TX", FiveToneCommonAutoTxTimeOptions, 0, 1, "1 sec"},
        {"auto TX", FiveToneCommonAutoTxTimeOptions, 253, 254, "254 sec"},
        {"encode code", FiveToneCommonEncodeCodeOptions, 0, 255, "Disable"},
        {"encode code", FiveToneCommonEncodeCodeOptions, 1, 0, "Enc-1"},
        {"encode code", FiveToneCommonEncodeCodeOptions, 32, 31, "Enc-32"},
        {"min digit", FiveToneCommonMinimumDecodeDigitOptions, 0, 2, "3"},
        {"monitor", FiveToneCommonMonitorModeOptions, 1, 2, "5Tone"},
        {"monitor", FiveToneCommonMonitorModeOptions, 2, 1, "Sub-Audio"},
        {"repeat tone", FiveToneCommonRepeatToneOptions, 15, 15, "F"},
        {"last gap tone", FiveToneCommonLastGapToneOptions, 0, 255, "No Tone"},
        {"transpond delay", FiveToneCommonTranspondDelayTimeOptions, 15, 150, "1500 msec"},
        {"periodic ANI", FiveToneCommonPeriodicAniTimeOptions, 255, 255, "255 sec"},
        {"clear to transpond", FiveToneCommonClearToTranspondTimeOptions, 1, 1, "0.1 sec"},
        {"clear to transpond", FiveToneCommonClearToTranspondTimeOptions, 254, 254, "25.4 sec"},
        {"clear to transpond", FiveToneCommonClearToTranspondTimeOptions, 255, 255, "No Limit"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.table) + " row " + std::to_string(row.index));
        // The index is the row and not the key, so the right label in the wrong place fails too.
        const OptionItem& item = row.rows()[static_cast<std::size_t>(row.index)];
        EXPECT_EQ(item.key, row.key);
        EXPECT_EQ(item.label, row.label);
    }
}

// A list is closed by one extra row with an empty label, so a list of 256 values has 257 rows.
// OptionRowCount must stop at that row and not count it.
TEST_F(FiveToneCommonOptionTablesTest, EachListEndsAfterItsLastRow) {
    const struct {
        const char* table;
        OptionTable& (*rows)();
        int rowCount;
    } tables[] = {{"beep interval", FiveToneCommonBeepRepeatIntervalOptions, 256},
                  {"status gap", FiveToneCommonStatusGapTimeOptions, 256},
                  {"ten msec", FiveToneCommonTenMsecOptions, 256},
                  {"auto TX", FiveToneCommonAutoTxTimeOptions, 254},
                  {"encode code", FiveToneCommonEncodeCodeOptions, 33},
                  {"last gap tone", FiveToneCommonLastGapToneOptions, 17},
                  {"transpond delay", FiveToneCommonTranspondDelayTimeOptions, 16},
                  {"ANI lockout", FiveToneCommonAniLockoutPeriodTimeOptions, 256}};
    for (const auto& t : tables) {
        SCOPED_TRACE(t.table);
        const OptionTable& rows = t.rows();
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(t.rowCount) + 1);
        EXPECT_EQ(OptionRowCount(rows.data()), t.rowCount);
        EXPECT_EQ(rows.back().label, "");
    }
}

// Writing resets the label but leaves the base text of a value row alone, while the closing row,
// here row 256 behind the keys 0 to 255, has its base text emptied.
TEST_F(FiveToneCommonOptionTablesTest, WritingAgainRestoresTheEnglishLabelsAndKeepsTheBaseTexts) {
    OptionItem& row = FiveToneCommonTenMsecOptions()[3];
    // Saved because the writers won't restore it: the tables outlive this test, and "kept" would
    // otherwise remain as the base text for the tests after it.
    const std::string savedBase = row.baseText;
    row.label = "30 ms";
    row.baseText = "kept";
    OptionItem& end = FiveToneCommonTenMsecOptions()[256];
    end.baseText = "left over";
    WriteFiveToneCommonPage2Tables();
    EXPECT_EQ(row.label, "30 msec");
    EXPECT_EQ(row.baseText, "kept");
    EXPECT_EQ(end.baseText, "");
    EXPECT_EQ(end.key, kOptionEnd);
    row.baseText = savedBase;
}

} // namespace
