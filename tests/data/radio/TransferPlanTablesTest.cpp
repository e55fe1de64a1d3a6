// The write plan and the radio-resident plan of the write job.
#include "data/radio/TransferPlanTables.h"
#include "data/radio/OverwriteFlags.h"
#include "data/types/DataTypeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

class TransferPlanTables : public ::testing::Test {
protected:
    void SetUp() override { g_PowerSaveOverwrite = g_RadioIdOverwrite = g_PrimaryIdOverwrite = 0; }
    void TearDown() override { SetUp(); }
    static bool Has(const std::vector<std::uint16_t>& ids, std::uint16_t id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // The channel record and name blocks of the ids.
    static std::vector<std::uint16_t> ChannelBlocks(const std::vector<std::uint16_t>& ids) {
        std::vector<std::uint16_t> blocks;
        std::copy_if(ids.begin(), ids.end(), std::back_inserter(blocks),
                     [](auto id) { return (id >= 33 && id <= 64) || (id >= 110 && id <= 126); });
        return blocks;
    }
    static std::vector<std::uint16_t> From(std::uint16_t first, std::uint16_t last) {
        std::vector<std::uint16_t> ids;
        for (std::uint16_t id = first; id <= last; ++id)
            ids.push_back(id);
        return ids;
    }
    static std::vector<std::uint16_t> With(std::vector<std::uint16_t> head,
                                           const std::vector<std::uint16_t>& tail) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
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
    const std::vector<std::uint16_t> ids = WritePlanIds(1024);
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(ids.size(), 104u + 13u + 31u); // with the text messages and channel blocks 34-64
    std::uint32_t bytes = 0;
    for (std::uint16_t id : ids) {
        _address_t info{};
        GetDataTypeInfo(id, &info);
        bytes += (id >= 173 && id <= 185) || (id >= 34 && id <= 64) ? 0 : info.size;
    }
    EXPECT_EQ(bytes, 143748u + 2048u + 16u + 64u); // with the channel list, group scan and DMR emergency
    for (std::uint16_t id : {0, 6, 12, 13, 19, 67, 80, 83, 99, 103, 108, 109, 172, 194, 206, 255})
        EXPECT_FALSE(Has(ids, id)) << id;
    for (std::uint16_t id : {7, 25, 27, 28, 30, 33, 34, 64, 101, 102, 110, 126, 171, 173, 185, 205})
        EXPECT_TRUE(Has(ids, id)) << id;
    g_PowerSaveOverwrite = 1;
    EXPECT_TRUE(Has(WritePlanIds(1024), 108));
}

// The record blocks up to the one of the last channel written, and the name
// blocks (names lie in tag slots n + 32, 64 to a block) that name a channel
// written; the first and the last name block hold the group names and the
// DTMF and 2-tone names besides, and go with every write.
TEST_F(TransferPlanTables, ChannelBlocksFollowTheChannelCount) {
    const std::pair<int, std::vector<std::uint16_t>> cases[] = {
        {0, {110, 126}},
        {1, {33, 110, 126}},
        {32, {33, 110, 126}},
        {33, {33, 34, 110, 111, 126}},
        {100, {33, 34, 35, 36, 110, 111, 112, 126}},
        {512, With(From(33, 48), With(From(110, 118), {126}))},
        {1024, With(From(33, 64), From(110, 126))},
    };
    for (const auto& [count, blocks] : cases)
        EXPECT_EQ(ChannelBlocks(WritePlanIds(count)), blocks) << count;
}

// What a write of some of the channels reads back first: the channel
// allocation, and of the record and name blocks it writes those that hold
// parts of channels beyond: the record and name blocks of its last channel
// when channels beyond share them, and the last name block.
TEST_F(TransferPlanTables, TheBlocksSharedWithTheChannelsNotWritten) {
    const std::pair<int, std::vector<std::uint16_t>> cases[] = {
        {1024, {}},
        {100, {26, 36, 112, 126}},
        {96, {26, 126}},
        {10, {26, 33, 110, 126}},
        {0, {26, 110, 126}},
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
