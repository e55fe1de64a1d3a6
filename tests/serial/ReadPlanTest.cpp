// The upload's read plan, plan building and the progress count of a plan.
#include "serial/jobs/HSCommunicationEvent.h"
#include "serial/plans/ReadPlanTable.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/DebugOutput.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Both ends of a range belong to it, so {255, 255} names one id.
bool InList(int id, std::initializer_list<std::pair<int, int>> ranges) {
    for (auto [first, last] : ranges) {
        if (id >= first && id <= last)
            return true;
    }
    return false;
}

// The ranges are written out by hand instead of being taken from the plan table, so a change to
// the table has to be repeated here on purpose.
TEST(ReadPlanTest, NamesEveryRegisteredTypeAndReadsTheListedOnes) {
    int always = 0;
    for (const DataTypeRow& row : g_DataTypeList) {
        const int id = static_cast<int>(row.record.id);
        const ReadPlanKind kind = ReadPlanKindOf(static_cast<std::uint16_t>(id));
        const bool read = InList(id, {{0, 11},
                                      {14, 18},
                                      {20, 33},
                                      {65, 66},
                                      {68, 171},
                                      {173, 186},
                                      {188, 194},
                                      {200, 202},
                                      {204, 206},
                                      {255, 255}});
        // Block 33 is not among these: it counts as a plain read and so is fetched even for a
        // radio with no channels.
        const bool channels = id >= 34 && id <= 64;
        EXPECT_EQ(kind, read       ? ReadPlanKind::Read
                        : channels ? ReadPlanKind::ChannelBlock
                                   : ReadPlanKind::Skip)
            << id;
        always += read;
    }
    EXPECT_EQ(always, 152 + 13); // the listed types, group scan, DMR emergency and the text-message lists
    // Ascending ranges, none overlapping.
    int previous = -1;
    ASSERT_EQ(ReadPlanTable().size(), kReadPlanRanges);
    for (const ReadPlanRange& range : ReadPlanTable()) {
        // Starting from -1 lets the first range begin at 0. A range that shares even one id with
        // the range before it fails here.
        EXPECT_GT(range.first, previous);
        EXPECT_GE(range.last, range.first);
        previous = range.last;
    }
}

// A block holds 32 channels and the first is block 33, so the last block is 32 plus the channel
// count divided by 32, rounded up. For 100 channels that is 32 + 4 = 36; for 1000 it is 32 + 32 =
// 64. A count of 0 still gives 33.
TEST(ReadPlanTest, ChannelBlocksFollowTheRadiosChannelCount) {
    struct Case {
        int channels;
        int lastBlock; // the last channel block read
    };
    const Case cases[] = {{0, 33},  {1, 33},   {32, 33},  {33, 34},   {64, 34},
                          {65, 35}, {100, 36}, {512, 48}, {1000, 64}, {1024, 64}};
    for (const Case& c : cases) {
        for (int id = 33; id <= 64; ++id)
            EXPECT_EQ(IsInReadPlan(static_cast<std::uint16_t>(id), c.channels), id <= c.lastBlock)
                << c.channels << " channels, block " << id;
    }
    // The channel count decides about channel blocks alone: the largest count does not bring in
    // type 12, and a count of 0 does not drop type 173.
    EXPECT_FALSE(IsInReadPlan(12, 1024));
    EXPECT_TRUE(IsInReadPlan(173, 0));
}

class PlanTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRadioImage(holder.Image()); }
    RadioImageHolder holder;
    // Built from the holder's image, so the holder has to be declared first.
    TransferPlan plan{holder.Image(), {}, {}, {}};
};

TEST_F(PlanTest, BuildReadPlanListsThePlannedTypesInIdOrderAndSelectsExactlyThose) {
    SetRadioInfoMaxCh(holder.Image(), 100);
    holder.Image()->selected = DataTypeSet{12}; // left over from an earlier file
    EXPECT_EQ(HSCommunicationEvent::BuildReadPlan(plan), 1);

    std::set<int> planned;
    int previous = -1;
    int steps = 0;
    for (const _updonload_info_t& entry : plan.dataIds) {
        // Strictly greater, so a type listed twice fails as well as one out of order.
        EXPECT_GT(static_cast<int>(entry.id), previous);
        previous = static_cast<int>(entry.id);
        planned.insert(previous);
        EXPECT_EQ(entry.offset, 0u);
        EXPECT_EQ(entry.buffer, GetDataAddr(static_cast<std::uint16_t>(entry.id), holder.Image()));
        EXPECT_EQ(entry.size, g_DataTypeList.Find(static_cast<std::uint16_t>(entry.id))->size);
        // Divided entry by entry, as the count under test does; dividing the total size could give
        // a different number.
        steps += static_cast<int>(entry.size / 16);
    }
    // The 3 are channel blocks 34, 35 and 36, which 100 channels need beyond block 33: 152 + 13 +
    // 3 - 1 = 167.
    EXPECT_EQ(planned.size(), 152u + 13u + 3u - 1u); // without the disabled type 90
    EXPECT_TRUE(planned.count(36));
    EXPECT_FALSE(planned.count(37));
    EXPECT_FALSE(planned.count(90));
    // Goes through every registered type, not just the planned ones, so the stale selection of
    // type 12 would show up here.
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        EXPECT_EQ(holder.Image()->selected.Has(id), planned.count(id) == 1) << id;
    }
    EXPECT_EQ(HSCommunicationEvent::CountTransferSteps(plan), steps);

    HSCommunicationEvent::ClearTransferPlan(plan);
    EXPECT_TRUE(plan.dataIds.empty());
    EXPECT_EQ(HSCommunicationEvent::CountTransferSteps(plan), 0);
}

TEST_F(PlanTest, AddDataIdToPlanTakesOnlyKnownEnabledTypes) {
    EXPECT_TRUE(HSCommunicationEvent::AddDataIdToPlan(plan, 33));
    EXPECT_FALSE(HSCommunicationEvent::AddDataIdToPlan(plan, 90));  // disabled
    EXPECT_FALSE(HSCommunicationEvent::AddDataIdToPlan(plan, 199)); // unknown
    // The two refused calls must leave the plan as it was, with the one entry from the first call.
    ASSERT_EQ(plan.dataIds.size(), 1u);
    EXPECT_EQ(plan.dataIds[0].size, 2048u);
}

TEST_F(PlanTest, CountsRangesBlocksAndSixteenthsOfEachEntry) {
    struct Case {
        std::vector<BlockRange> eeprom;
        std::vector<BlockRange> flash;
        std::vector<std::uint32_t> sizes;
        int steps;
    };
    // An EEPROM range counts as one step whatever its length, a flash range as three per block: 3
    // to 5 is 3 blocks, so 9. A range that runs backwards, such as 5 to 3, adds nothing. Entry
    // sizes are rounded down one by one: 5000 gives 312 and 31 gives 1, together 313, where their
    // sum of 5031 would give 314.
    const Case cases[] = {
        {{}, {}, {2048}, 128},
        {{}, {}, {16}, 1},
        {{}, {}, {8}, 0},
        {{}, {}, {5000, 31}, 312 + 1},
        {{{0, 15}, {16, 20}}, {}, {}, 2},
        {{}, {{3, 5}}, {}, 9},
        {{}, {{7, 7}, {5, 3}}, {}, 3},
    };
    for (const Case& c : cases) {
        plan.eepromRanges = c.eeprom;
        plan.flashRanges = c.flash;
        plan.dataIds.clear();
        for (std::uint32_t size : c.sizes)
            plan.dataIds.push_back({1, 0, size, 0, nullptr});
        EXPECT_EQ(HSCommunicationEvent::CountTransferSteps(plan), c.steps);
    }
}

TEST(EepromRangesTest, CutsASpanIntoPiecesOfSixteenAddresses) {
    std::string debug;
    SetDebugOutputSink([&](std::string_view text) { debug += text; });
    std::vector<BlockRange> list;
    // The higher address comes first here, yet the pieces must come out ascending. The 54
    // addresses make three full pieces and one of 6, 0x40 to 0x45. The next call appends to the
    // same list, and equal ends give a piece of one address.
    AddEepromRanges(list, 0x45, 0x10);
    AddEepromRanges(list, 0x07, 0x07);
    // Removed before the assertion below, which can leave the test early and would leave the sink
    // with a reference to a string that is gone.
    SetDebugOutputSink({});
    ASSERT_EQ(list.size(), 5u);
    const std::pair<int, int> expected[] = {{0x10, 0x1F}, {0x20, 0x2F}, {0x30, 0x3F}, {0x40, 0x45}, {7, 7}};
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].first, expected[i].first);
        EXPECT_EQ(list[i].last, expected[i].second);
    }
    // The first 45 characters are the line for the span, with its ends already in ascending order,
    // and the line for its first piece.
    EXPECT_EQ(debug.substr(0, 45), "st=0010, ed=0045\n  eep lstst=0010, lsted=001F");
}

} // namespace
