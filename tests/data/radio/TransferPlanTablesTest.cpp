// The write plan and the radio-resident plan of the write job.
#include "data/radio/TransferPlanTables.h"
#include "data/radio/OverwriteFlags.h"
#include "data/types/DataTypeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class TransferPlanTables : public ::testing::Test {
protected:
    void SetUp() override { g_PowerSaveOverwrite = g_RadioIdOverwrite = g_PrimaryIdOverwrite = 0; }
    void TearDown() override { SetUp(); }
    static bool Has(const std::vector<std::uint16_t>& ids, std::uint16_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    static int ChannelBlocks(const std::vector<std::uint16_t>& ids) {
        return static_cast<int>(
            std::count_if(ids.begin(), ids.end(), [](auto id) { return id >= 33 && id <= 64; }));
    }
};

TEST_F(TransferPlanTables, TableListsEveryRegistryTypeOnceInOrder) {
    std::vector<std::uint16_t> tableIds, registryIds;
    for (const TransferPlanRow* row = kTransferPlanTable; row->id != 0xFFFF; ++row)
        tableIds.push_back(row->id);
    for (const DataTypeRow& row : g_DataTypeList)
        registryIds.push_back(static_cast<std::uint16_t>(row.record.id));
    EXPECT_EQ(tableIds, registryIds);
    EXPECT_EQ(tableIds.size(), 202u);
}

TEST_F(TransferPlanTables, WritePlanHoldsTheWrittenTypesAscending) {
    const std::vector<std::uint16_t> ids = WritePlanIds(0);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(ids.size(), 104u + 13u); // the always-written types and the text messages
    std::uint32_t bytes = 0;
    for (std::uint16_t id : ids) {
        _address_t info{};
        GetDataTypeInfo(id, &info);
        bytes += id >= 173 && id <= 185 ? 0 : info.size;
    }
    EXPECT_EQ(bytes, 143748u + 2048u + 16u + 64u); // with the channel list, group scan and DMR emergency
    for (std::uint16_t id : {0, 6, 12, 13, 19, 34, 67, 80, 83, 99, 103, 108, 109, 172, 194, 206, 255})
        EXPECT_FALSE(Has(ids, id)) << id;
    for (std::uint16_t id : {7, 25, 27, 28, 30, 33, 101, 102, 110, 171, 173, 185, 205})
        EXPECT_TRUE(Has(ids, id)) << id;
    g_PowerSaveOverwrite = 1;
    EXPECT_TRUE(Has(WritePlanIds(0), 108));
}

TEST_F(TransferPlanTables, ChannelBlocksFollowTheChannelCount) {
    const std::pair<int, int> cases[] = {{0, 1}, {32, 1}, {33, 2}, {100, 4}, {512, 16}, {1024, 32}};
    for (const auto& [count, blocks] : cases)
        EXPECT_EQ(ChannelBlocks(WritePlanIds(count)), blocks) << count;
}

// What a write of some of the channels reads back first: the channel
// allocation, the channel block its last channel shares with channels
// beyond, and the name blocks from the first channel not written (names
// lie in tag slots n + 32, 64 to a block) to channel 1,024's.
TEST_F(TransferPlanTables, TheBlocksSharedWithTheChannelsNotWritten) {
    const auto from = [](std::uint16_t first, std::uint16_t last) {
        std::vector<std::uint16_t> ids;
        for (std::uint16_t id = first; id <= last; ++id)
            ids.push_back(id);
        return ids;
    };
    const auto with = [](std::vector<std::uint16_t> head, const std::vector<std::uint16_t>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const std::pair<int, std::vector<std::uint16_t>> cases[] = {
        {1024, {}},
        {100, with({26, 36}, from(112, 126))},
        {96, with({26}, from(112, 126))},
        {0, with({26}, from(110, 126))},
        {1000, {26, 64, 126}},
        {992, {26, 126}},
    };
    for (const auto& [count, ids] : cases)
        EXPECT_EQ(BlocksSharedWithChannelsFrom(count), ids) << count;
}

TEST_F(TransferPlanTables, ResidentPlanFollowsTheOverwriteFlags) {
    EXPECT_EQ(RadioResidentPlanIds(), (std::vector<std::uint16_t>{78, 82, 83, 101, 194, 255}));
    g_PrimaryIdOverwrite = 1;
    g_RadioIdOverwrite = 1;
    g_PowerSaveOverwrite = 1;
    EXPECT_EQ(RadioResidentPlanIds(), (std::vector<std::uint16_t>{82, 83, 108, 194, 255}));
}

} // namespace
