// Squelch and RSSI alignment values put right before a write.
#include "data/alignment/SqlRssiRepair.h"
#include "data/alignment/AdjDspChecksum.h"
#include "data/fields/settings/HardwareAlignmentFields.h"
#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

namespace {

// Runs the repair on an image that starts out with the defaults of its variant, then damages
// single values and checks what is put back. The variant bytes select the defaults, and each kind
// has a rule with accessors for its points and, for some kinds, a close level. A kind that leaves
// its window or breaks the order with its close level gets its defaults back. The repair returns 1
// when it has changed something, and the checksum is then renewed; otherwise the image stays as it
// was.
constexpr std::uint32_t kDspSetData = 204668;

class SqlRssiRepair : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRadioImage(image);
        SetVariant(2, 2, 4, 0); // variant row 0
        SqlRssiDefaults sets[kSqlRssiKindCount];
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // with sets that were never filled.
        ASSERT_EQ(GetSqlRssiDefaults(image, sets), 1);
        for (int kind = 0; kind < kSqlRssiKindCount; ++kind)
            WriteSet(SqlRssiRuleTable[kind], sets[kind]);
        std::memcpy(defaults, sets, sizeof sets);
        // The repair must renew these bytes when it changes a value and leave them alone when it
        // does not, so a wrong sum lets the tests tell the two outcomes apart.
        image->bytes[kDspSetData] = 0x12; // a stale checksum
        image->bytes[kDspSetData + 1] = 0x34;
    }
    void SetVariant(int product, int display, int band, int frequency) {
        image->bytes[119200] = static_cast<std::uint8_t>(product);
        image->bytes[119213] = static_cast<std::uint8_t>(display);
        image->bytes[119203] = static_cast<std::uint8_t>(band);
        image->bytes[119204] = static_cast<std::uint8_t>(frequency);
    }
    void WriteSet(const SqlRssiRule& rule, const SqlRssiDefaults& set) {
        for (int p = 0; p < kAlignmentPointCount; ++p)
            rule.setPoint(image, p, static_cast<std::uint32_t>(set.values[p]));
        // Not every rule has a close level, so its setter may be empty and must be tested before
        // the call.
        if (rule.sqlClose.set)
            rule.sqlClose.set(image, static_cast<std::uint32_t>(set.values[kSqlCloseValue]));
        if (rule.rssiClose.set)
            rule.rssiClose.set(image, static_cast<std::uint32_t>(set.values[kRssiCloseValue]));
    }
    // Compares the curve points only; a test that cares about a close level has to read it
    // separately.
    bool HoldsDefaults(int kind) const {
        const SqlRssiRule& rule = SqlRssiRuleTable[kind];
        for (int p = 0; p < kAlignmentPointCount; ++p) {
            if (rule.getPoint(image, p) != static_cast<std::uint32_t>(defaults[kind].values[p]))
                return false;
        }
        return true;
    }
    bool ChecksumIsCorrect() const {
        // UpdateAdjDspChecksum writes its sum into the image it is given, so it runs on a copy;
        // run on the image itself it could hide a stale sum.
        RadioImageHolder copy(holder);
        return UpdateAdjDspChecksum(copy.Image()) ==
               (image->bytes[kDspSetData] | image->bytes[kDspSetData + 1] << 8);
    }
    RadioImageHolder holder;
    // Members are initialised in declaration order, so holder must stay above image.
    RadioDataImage* image = holder.Image();
    SqlRssiDefaults defaults[kSqlRssiKindCount];
};

TEST_F(SqlRssiRepair, PlausibleValuesAreLeftAloneWithTheirChecksum) {
    const RadioImageHolder before(holder);
    EXPECT_EQ(RepairSqlRssiAlignment(image), 0);
    EXPECT_EQ(std::memcmp(before.Image()->bytes, image->bytes, RadioDataImage::kSize), 0);
}

TEST_F(SqlRssiRepair, OneThresholdOutsideItsWindowReplacesTheWholeKind) {
    SetAdjThresholdSqlW(image, 7, 1201);
    SetAdjThresholdSqlW(image, 3, 999); // not a check point, replaced all the same
    // The close level is replaced together with the curve: 1000 goes back to the default 715.
    SetAdjSqlCloseW(image, 1000);
    SetAdjThresholdSqlN(image, 5, 700); // not a check point: kind 1 stays
    EXPECT_EQ(RepairSqlRssiAlignment(image), 1);
    EXPECT_TRUE(HoldsDefaults(0));
    EXPECT_EQ(GetAdjSqlCloseW(image), 715u);
    EXPECT_EQ(GetAdjThresholdSqlN(image, 5), 700u);
    EXPECT_TRUE(ChecksumIsCorrect());
}

TEST_F(SqlRssiRepair, BrokenOrderWithTheCloseLevelCountsAsImplausible) {
    SetAdjThresholdSqlN(image, 14, 318); // equals SQL close (N)
    SetAdjRssiCloseW(image, 10013);      // equals Tight RSSI (W) at point 7
    // Touching already breaks the order: a threshold of 318 against a close level of 318 fails.
    EXPECT_EQ(IsSqlRssiOrderBroken(image, SqlRssiRuleTable[1]), 1);
    EXPECT_EQ(IsSqlRssiOrderBroken(image, SqlRssiRuleTable[4]), 1);
    EXPECT_EQ(IsSqlRssiOrderBroken(image, SqlRssiRuleTable[0]), 0);
    EXPECT_EQ(IsSqlRssiOrderBroken(image, SqlRssiRuleTable[2]), 0); // no close level
    EXPECT_EQ(RepairSqlRssiAlignment(image), 1);
    EXPECT_EQ(GetAdjThresholdSqlN(image, 14), 253u);
    EXPECT_EQ(GetAdjRssiCloseW(image), 8724u);
}

TEST_F(SqlRssiRepair, TheFirstCheckPointIsPointZeroOnlyForUhf) {
    SetAdjThresholdSqlW(image, 1, 50);
    EXPECT_EQ(IsSqlRssiOutOfRange(SqlRssiRuleTable[0], image, defaults[0]), 0); // UHF checks point 0
    // Only the band type changes here. Point 1, still holding 50, is now a check point, so the
    // same values against the same defaults fail.
    image->bytes[119203] = 2;
    EXPECT_EQ(IsSqlRssiOutOfRange(SqlRssiRuleTable[0], image, defaults[0]), 1);
}

// Every variant row has curves: an erased alignment area (every value
// 0xFFFF) comes out of the repair in every window and order, and a second
// repair finds nothing more to do.
TEST_F(SqlRssiRepair, AnErasedAreaIsRepairedForEveryVariantRow) {
    // {product, display type, band type, frequency type}, one per row in row order.
    const int rows[][4] = {{2, 2, 4, 0}, {2, 0, 4, 0},  {2, 5, 4, 3}, {2, 0, 4, 3}, {2, 0, 3, 2},
                           {2, 6, 1, 1}, {0, 0, 3, 10}, {0, 2, 4, 0}, {0, 0, 4, 3}};
    ASSERT_EQ(std::size(rows), 9u);
    for (const auto& v : rows) {
        SCOPED_TRACE(testing::Message() << v[0] << "/" << v[1] << "/" << v[2] << "/" << v[3]);
        // The reset wipes the previous row's repaired values and the variant bytes, so SetVariant
        // has to follow it.
        ResetRadioImage(image);
        SetVariant(v[0], v[1], v[2], v[3]);
        SqlRssiDefaults sets[kSqlRssiKindCount];
        ASSERT_EQ(GetSqlRssiDefaults(image, sets), 1);
        EXPECT_EQ(RepairSqlRssiAlignment(image), 1);
        for (int kind = 0; kind < kSqlRssiKindCount; ++kind) {
            EXPECT_EQ(IsSqlRssiOutOfRange(SqlRssiRuleTable[kind], image, sets[kind]), 0) << kind;
            EXPECT_EQ(IsSqlRssiOrderBroken(image, SqlRssiRuleTable[kind]), 0) << kind;
            for (int p = 0; p < kAlignmentPointCount; ++p) {
                const std::uint32_t value = SqlRssiRuleTable[kind].getPoint(image, p);
                EXPECT_GE(value, sets[kind].low) << kind << "/" << p;
                EXPECT_LE(value, sets[kind].high) << kind << "/" << p;
            }
        }
        EXPECT_TRUE(ChecksumIsCorrect());
        EXPECT_EQ(RepairSqlRssiAlignment(image), 0);
    }
}

TEST_F(SqlRssiRepair, AVariantOfNoRowIsLeftUnchanged) {
    // 5000 is far above the 1201 that already fails at this point for variant row 0, so only the
    // lack of a row can explain an untouched image.
    SetAdjThresholdSqlW(image, 7, 5000);
    const int variants[][4] = {{1, 0, 4, 0}, {3, 2, 3, 2}, {2, 2, 4, 5}, {0, 0, 4, 8}, {9, 0, 4, 0}};
    ASSERT_EQ(std::size(variants), 5u);
    for (const auto& v : variants) {
        SetVariant(v[0], v[1], v[2], v[3]);
        // Taken after SetVariant, whose own bytes would otherwise count as a change.
        const RadioImageHolder before(holder);
        SqlRssiDefaults sets[kSqlRssiKindCount];
        EXPECT_EQ(GetSqlRssiDefaults(image, sets), 0) << v[0];
        EXPECT_EQ(RepairSqlRssiAlignment(image), 0);
        EXPECT_EQ(std::memcmp(before.Image()->bytes, image->bytes, RadioDataImage::kSize), 0);
    }
}

TEST_F(SqlRssiRepair, NormalCurveReachingTheTightCurveIsRebuiltFromIt) {
    for (int p = 0; p < kAlignmentPointCount; ++p)
        SetAdjTightRssiW(image, p, 9000);
    SetAdjTightRssiW(image, 12, 10005);
    SetAdjRssiCloseW(image, 8100); // scale 0.9
    // Meets the tight curve's 9000 at point 14, which is enough to have the wide normal curve
    // rebuilt as tight value * 8100 / 9000: 10005 * 0.9 = 9004.5 at point 12 and 9000 * 0.9 = 8100
    // at point 0.
    SetAdjNormalRssiW(image, 14, 9000);
    const std::uint32_t narrowBefore = GetAdjNormalRssiN(image, 3);
    EXPECT_EQ(RepairSqlRssiAlignment(image), 1);
    EXPECT_EQ(GetAdjNormalRssiW(image, 12), 9005u); // 9004.5 rounds up
    EXPECT_EQ(GetAdjNormalRssiW(image, 0), 8100u);
    EXPECT_EQ(GetAdjNormalRssiN(image, 3), narrowBefore);
    EXPECT_TRUE(ChecksumIsCorrect());
}

} // namespace
