/*
 * Pins down the tables that map a data type id to its texts, size and place, and the functions
 * that look them up and copy blocks through them. An id leads to a row, and the row's area and
 * offset lead to an address in the radio image or in the separate tag buffer. The tests compare
 * the table with independently written lists of ids and start offsets, so a changed size or offset
 * shows up as a gap or an overlap. Further tests cover disabled and unknown ids, the separate
 * legacy list, how a list is built and how types are named in messages.
 */
#include "data/types/DataTypeRegistry.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeList.h"
#include "data/types/DataTypeNames.h"
#include "data/types/RadioDataTypeTable.h"

#include "platform/sys/core/RuntimeClass.h"
#include "resources/ResourceIds.h"
#include "share/language/StringResources.h"
#include "support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// With an exclusive end, neighbouring blocks touch when one's end equals the next one's start. Id
// 24 runs from 122016 to 122048, where id 25 begins.
struct Block {
    std::uint16_t id;
    std::size_t start, end; // end exclusive
};

// The blocks of one area, sorted by place.
std::vector<Block> BlocksIn(BlockArea area) {
    std::vector<Block> blocks;
    for (const DataTypeRow& row : g_DataTypeList) {
        if (row.area == area)
            blocks.push_back({std::uint16_t(row.record.id), row.offset, row.offset + row.record.size});
    }
    // The registry is in id order, which is not the order in memory: id 187 lies at 196876, ahead
    // of id 78 at 197132. Comparing neighbours needs them sorted by place.
    std::sort(blocks.begin(), blocks.end(), [](const Block& x, const Block& y) { return x.start < y.start; });
    return blocks;
}

std::vector<std::uint16_t> Ids(std::uint16_t first, std::uint16_t last) {
    std::vector<std::uint16_t> ids;
    // The counter is an int, so a last id of 0xFFFF would still end the loop; a 16-bit counter
    // would wrap to 0.
    for (int id = first; id <= last; ++id)
        ids.push_back(std::uint16_t(id));
    return ids;
}

// The memory regions of the radio: where each run of data types starts and
// which types follow each other in it without a gap.
struct Region {
    // An offset from the start of the image or of the tag buffer, depending on which list the
    // region belongs to.
    std::size_t start;
    std::vector<std::uint16_t> ids;
};

std::vector<Region> ImageRegions() {
    // Id 90 is left out of this run because it has no block, and 91 follows 89 directly.
    std::vector<std::uint16_t> alignment = Ids(83, 89);
    for (std::uint16_t id : Ids(91, 99))
        alignment.push_back(id);
    // The starts are written out and not computed, so they check the table's sizes: 126432 + 32 *
    // 2048 = 191968, where id 65 begins. The jump from id 100 to id 101 is the one place where a
    // region does not start at the end of the previous one.
    return {{119056, Ids(0, 32)}, {126432, Ids(33, 64)}, {191968, Ids(65, 77)},
            {196876, {187}},      {197132, Ids(78, 82)}, {202764, {186}},
            {204668, alignment},  {214912, {100}},       {242560, Ids(101, 107)},
            {245072, {172}},      {245200, {194}},       {245456, {200, 201, 202, 204, 205}},
            {248688, {206}},      {249016, {255}}};
}

std::vector<Region> TagRegions() {
    // Ids 172, 186 and 187 are missing here because their blocks lie in the image. The tag blocks
    // still join up: 4096 + 62 * 2048 = 131072, the start of id 173.
    return {{0, Ids(108, 109)}, {4096, Ids(110, 171)}, {131072, Ids(173, 185)}, {157696, Ids(188, 193)}};
}

// The type table is global, so it is built before a test and built again afterwards, which leaves
// it in a known state for whatever test runs next.
class Registry : public ::testing::Test {
protected:
    void SetUp() override { InitDataTypeTable(); }
    void TearDown() override { InitDataTypeTable(); }
    // Must stay declared before image, whose initialiser calls into it; members are initialised in
    // declaration order.
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
};

} // namespace

TEST_F(Registry, HoldsEveryRadioTypeOnceInAscendingOrder) {
    // 118 types have a block in the image and 83 in the tag buffer; id 90 has none.
    EXPECT_EQ(g_DataTypeList.size(), 202u);
    std::set<std::string> keys, classes;
    std::uint32_t previous = 0;
    // The first id is 0, equal to the starting value of previous, so the strict comparison has to
    // be skipped once.
    bool first = true;
    for (const DataTypeRow& row : g_DataTypeList) {
        const _address_t& r = row.record;
        EXPECT_TRUE(first || r.id > previous) << r.id;
        first = false;
        previous = r.id;
        EXPECT_TRUE(keys.insert(r.key).second) << r.key;
        EXPECT_TRUE(classes.insert(r.dataClass->className).second) << r.dataClass->className;
        // A result of 0 from rfind with position 0 means that the key starts with this prefix.
        EXPECT_EQ(std::string(r.key).rfind("FROM_", 0), 0u) << r.id;
        EXPECT_EQ(r.selected, 1u);
        EXPECT_EQ(r.enabled, r.id == 90 ? 0u : 1u);
        EXPECT_LE(r.group, 14u);
        EXPECT_TRUE(std::set<std::uint32_t>({0, 2, 4, 6, 7, 8, 16, 22}).count(r.flags)) << r.id;
        // Compares two conditions, so it fails both for another type without a block and for id 90
        // with one.
        EXPECT_EQ(row.area == BlockArea::None, r.id == 90);
    }
    // The ids with no data type.
    for (int id : {195, 199, 203, 207, 254, 256, 300, 0xFFFF})
        EXPECT_EQ(g_DataTypeList.Find(std::uint16_t(id)), nullptr) << id;
}

TEST_F(Registry, RowsKeepTheirExactTexts) {
    struct Expected {
        std::uint16_t id;
        const char* key;
        const char* dataClass;
        std::uint32_t size, group, index, flags;
        const char* name;
    };
    // Texts are compared letter by letter, with their spelling and trailing spaces, as in "5-Tone
    // Decode ". Key and class name do not follow from each other: FROM_EMG2 belongs to CDTID_EMG.
    // Names that hold a range follow the id: 64 is the 32nd channel block and starts at 31 * 32 +
    // 1 = 993.
    const Expected rows[] = {
        {0, "FROM_FIRM_BOOT", "CDTID_FIRM_BOOT", 16, 0, 0, 16, "Firmware Information(BOOT)"},
        {3, "FROM_PRD_INFO", "CDTID_PRD_INFO", 64, 1, 0, 4, "Pruduct Information"},
        {9, "FROM_2TONE_SYS_CODE", "CDTID_2TONE_SYS_CODE", 16, 2, 2, 22, "2Tone System Backup Area"},
        {23, "FROM_EMG2", "CDTID_EMG", 1584, 3, 11, 6, "Emergency"},
        {24, "FROM_PASS", "CDTID_PASS", 32, 3, 10, 6, "Password"},
        {28, "FROM_SCN_ALLOC", "CDTID_SCN_ALLOC", 128, 4, 3, 7, "Scan Allocation"},
        {33, "FROM_CH_DATA1", "CDTID_CH_DATA1", 2048, 5, 0, 6, "Channel Data 1 - 32"},
        {64, "FROM_CH_DATA32", "CDTID_CH_DATA32", 2048, 5, 31, 6, "Channel Data 993 - 1024"},
        {76, "FROM_5TONE_DEC", "CDTID_5TONE_DEC", 1024, 7, 8, 0, "5-Tone Decode "},
        {81, "FROM_DSP", "CDTID_DSP_PARAMETER", 592, 11, 1, 8, "DSP Parameter"},
        {82, "FROM_ADJ_DATA", "CDTID_FRAQ_RANGE", 1632, 9, 0, 2, "FRQ range "},
        {90, "FROM_VRNK_CAR_DET_LEV", "CDTID_VRNK_CAR_DET_LEV", 448, 12, 6, 8,
         "Varnoke Carrier Detect Level Parameter"},
        {100, "FROM_RX_GROUP_LIST", "CDTID_RXGRP_LIST", 1024, 4, 8, 0, "Rx Group List"},
        {110, "FROM_CUSTOM_TAG1", "CDTID_CUSTOM_TAG1", 2048, 14, 2, 6, "Custom Tag  1 - "},
        {171, "FROM_CUSTOM_TAG62", "CDTID_CUSTOM_TAG62", 2048, 14, 63, 6, "Custom Tag  3905 - "},
        {172, "FROM_DIGITAL_ID_RECORD", "CDTID_DIG_ID_RECORD", 128, 2, 7, 6, "Digital ID Recode Data"},
        {185, "FROM_DMR_TXT_MSG13", "CDTID_TXT_MSG13", 2048, 10, 14, 6, "Text Message List13"},
        {186, "FROM_ADJ_DATA_2", "CDTID_FRAQ_RANGE2", 1904, 9, 3, 6, "FRQ range 2"},
        {188, "FROM_FIXED_TAG3", "CDTID_FIXED_TAG3", 2048, 14, 64, 6, "Fixed Tag 129 - 192"},
        {193, "FROM_FIXED_TAG8", "CDTID_FIXED_TAG8", 2048, 14, 69, 6, "Fixed Tag 449 - 512"},
        {194, "FROM_FILE_INFO", "CDTID_FILE_INFO", 256, 1, 4, 4, "File Infomation"},
        {206, "FROM_VRNK_PRI_SCN_P2C", "CDTID_VRNK_PRI_SCN_P2C", 328, 13, 15, 6,
         "Priorty Scan  Priorty go to Current CH"},
        {255, "FROM_UPDATE_INFO", "CDTID_UPDATE_INFO", 2048, 1, 6, 4, "Update Information"},
    };
    for (const Expected& e : rows) {
        const _address_t* r = g_DataTypeList.Find(e.id);
        // Stops the test on a missing row, since the lines below read through the pointer.
        ASSERT_NE(r, nullptr) << e.id;
        EXPECT_STREQ(r->key, e.key);
        EXPECT_STREQ(r->dataClass->className, e.dataClass);
        EXPECT_EQ(r->size, e.size) << e.id;
        EXPECT_EQ(r->group, e.group) << e.id;
        EXPECT_EQ(r->index, e.index) << e.id;
        EXPECT_EQ(r->flags, e.flags) << e.id;
        EXPECT_STREQ(r->displayName, e.name);
    }
}

TEST_F(Registry, ImageBlocksFillTheRadioRegionsInOrder) {
    std::map<std::uint16_t, Block> byId;
    for (const Block& b : BlocksIn(BlockArea::Image))
        byId[b.id] = b;
    std::size_t regionIds = 0;
    for (const Region& region : ImageRegions()) {
        // Walks the region by moving to the end of one block and expecting the next id there, so a
        // wrong size is reported at the id that follows it.
        std::size_t at = region.start;
        for (std::uint16_t id : region.ids) {
            // Has to come before byId[id], which would insert an empty block for a missing id and
            // so spoil the count compared after the loop.
            ASSERT_TRUE(byId.count(id)) << id;
            EXPECT_EQ(byId[id].start, at) << "id " << id;
            EXPECT_EQ(GetDataAddr(id, image), image->bytes + at) << id;
            at = byId[id].end;
        }
        regionIds += region.ids.size();
    }
    // Equal counts mean that no image type was left out of the regions above.
    EXPECT_EQ(regionIds, byId.size());

    // Packed from the first data type to the image's end; one gap only.
    std::vector<Block> blocks = BlocksIn(BlockArea::Image);
    EXPECT_EQ(blocks.front().start, RadioDataImage::kDataTypesOffset);
    std::vector<std::pair<std::size_t, std::size_t>> gaps;
    for (std::size_t i = 1; i < blocks.size(); ++i) {
        // Overlaps are ruled out first, so that a difference found below can be nothing but a gap.
        ASSERT_GE(blocks[i].start, blocks[i - 1].end) << "overlap at id " << blocks[i].id;
        if (blocks[i].start != blocks[i - 1].end)
            gaps.push_back({blocks[i - 1].end, blocks[i].start - 1});
    }
    // Both ends are inclusive here, unlike in Block: the gap covers 242559 - 215936 + 1 = 26624
    // bytes.
    EXPECT_EQ(gaps, (std::vector<std::pair<std::size_t, std::size_t>>{{215936, 242559}}));
    EXPECT_EQ(byId[255].end - 1, 251063u);
    EXPECT_EQ(blocks.back().end, RadioDataImage::kSize);
}

TEST_F(Registry, TagBlocksFillTheTagBuffer) {
    std::size_t regionIds = 0;
    for (const Region& region : TagRegions()) {
        std::size_t at = region.start;
        for (std::uint16_t id : region.ids) {
            EXPECT_EQ(GetDataAddr(id, image), holder.Tags()->bytes + at) << id;
            // Tag blocks have one fixed size, so the walk adds it without reading the row.
            at += TagDataBuffer::kBlockSize;
        }
        regionIds += region.ids.size();
    }
    std::vector<Block> blocks = BlocksIn(BlockArea::Tag);
    EXPECT_EQ(regionIds, blocks.size());
    EXPECT_EQ(blocks.size(), TagDataBuffer::kBlockCount);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(blocks[i].start, i * TagDataBuffer::kBlockSize) << blocks[i].id;
    // 83 blocks of 2048 bytes take up 169984, so the last byte of id 193 is 169983.
    EXPECT_EQ(g_DataTypeList.FindRow(193)->offset + 2048 - 1, 169983u);
}

TEST_F(Registry, ChannelAndCustomTagRecordsLieWhereTheRadioKeepsThem) {
    // Records of 64 bytes lie 32 to a block. Channel 500 is record 20 of id 33 + 15 = 48, and 15 *
    // 2048 + 20 * 64 equals 500 * 64, so block borders leave no hole between channels.
    for (int n : {0, 31, 32, 500, 1023}) {
        std::uint8_t* block = GetDataAddr(std::uint16_t(33 + n / 32), image);
        EXPECT_EQ(block + 64 * (n % 32), image->bytes + 126432 + 64 * n) << n;
    }
    // Tags of 32 bytes lie 64 to a block. Tag 3967 is record 63 of id 171, the last custom tag
    // before id 173 begins.
    for (int n : {0, 63, 64, 3967}) {
        std::uint8_t* block = GetDataAddr(std::uint16_t(110 + n / 64), image);
        EXPECT_EQ(block + 32 * (n % 64), holder.Tags()->bytes + 4096 + 32 * n) << n;
    }
}

// A field's row names its block by its image offset: the edges of blocks,
// and bytes no type's image block holds (the areas before the types, the
// tag reference, the unused gap; the tag buffer's blocks are not the image's).
TEST_F(Registry, AnImageOffsetNamesTheBlockThatHoldsIt) {
    // Offsets are tried on both sides of a border: 2047 bytes into id 33 still belongs to it, and
    // one more is id 34. kDataTypeTableEnd is the answer for an offset without a type, including
    // kSize, which is one past the last byte.
    const std::pair<std::size_t, std::uint16_t> cases[] = {
        {RadioDataImage::kDataTypesOffset, 0},
        {126432, 33},
        {126432 + 2047, 33},
        {126432 + 2048, 34},
        {122049, 25},
        {215935, 100},
        {519, kDataTypeTableEnd},
        {RadioDataImage::kTagReferenceOffset, kDataTypeTableEnd},
        {RadioDataImage::kUnusedOffset, kDataTypeTableEnd},
        {242559, kDataTypeTableEnd},
        {RadioDataImage::kSize - 1, 255},
        {RadioDataImage::kSize, kDataTypeTableEnd},
    };
    for (const auto& [offset, id] : cases)
        EXPECT_EQ(DataTypeAtImageOffset(offset), id) << offset;
}

TEST_F(Registry, DisabledTypeIsCopiedOutButHasNoBlock) {
    _address_t info{};
    // With a last argument of 0 the result is 0 for a disabled type, yet the record is filled in
    // all the same. A caller cannot take 0 to mean that info is untouched.
    EXPECT_EQ(GetDataTypeInfo(90, &info, 0), 0);
    EXPECT_EQ(info.id, 90u);
    EXPECT_EQ(info.size, 448u);
    EXPECT_STREQ(info.key, "FROM_VRNK_CAR_DET_LEV");
    // With a last argument of 1 the disabled type counts as found. The record pointer may be null
    // when just the answer is wanted.
    EXPECT_EQ(GetDataTypeInfo(90, nullptr, 1), 1);
    EXPECT_EQ(GetDataAddr(90, image), nullptr);
    EXPECT_EQ(GetDataTypeInfo(33, nullptr, 0), 1);
}

TEST_F(Registry, UnknownIdsFindNothingAndChangeNothing) {
    _address_t info{};
    // Values that no lookup would produce here, so a cleared or partly written record would show.
    info.id = 0x1234;
    info.size = 77;
    for (int id : {300, 195, 254}) {
        EXPECT_EQ(GetDataTypeInfo(std::uint16_t(id), &info, 1), 0) << id;
        EXPECT_EQ(GetDataAddr(std::uint16_t(id), image), nullptr) << id;
    }
    EXPECT_EQ(info.id, 0x1234u);
    EXPECT_EQ(info.size, 77u);
}

// A list that was never built (a registry looked up before start-up built
// it) knows no id at all.
TEST(DataTypeListBeforeBuild, FindsNothing) {
    const DataTypeList list;
    // Valid areas are passed in, so a null address can come from nothing but the missing id.
    std::uint8_t bytes[16] = {};
    EXPECT_EQ(list.size(), 0u);
    for (int id : {0, 1, 90, 255, 300}) {
        EXPECT_EQ(list.FindRow(std::uint16_t(id)), nullptr) << id;
        EXPECT_EQ(list.Find(std::uint16_t(id)), nullptr) << id;
        EXPECT_EQ(list.BlockAddress(std::uint16_t(id), bytes, bytes), nullptr) << id;
    }
}

TEST_F(Registry, TagBlocksNeedTheImageToReferToATagBuffer) {
    // This is the fixture's own image under another name, not a copy, which is why the tag buffer
    // is put back at the end.
    RadioDataImage* bare = image;
    bare->tagBuffer = nullptr;
    EXPECT_EQ(GetDataAddr(108, bare), nullptr);
    // Id 107 has its block in the image itself and does not depend on the tag buffer.
    EXPECT_NE(GetDataAddr(107, bare), nullptr);
    EXPECT_EQ(GetDataAddr(0, static_cast<RadioDataImage*>(nullptr)), nullptr);
    bare->tagBuffer = holder.Tags();
}

TEST_F(Registry, BlockCopiesMoveExactlyTheTypeSize) {
    ResetRadioImage(image);
    // Longer than the blocks copied here, so a copy that ran past the type's size would put 0x5C
    // into the neighbouring bytes.
    std::vector<std::uint8_t> source(2100, 0x5C);
    // Id 24 (32 bytes at 122016) sits between ids 23 and 25.
    EXPECT_TRUE(WriteDataBlock(24, image, source.data()));
    // The reset leaves 0xFF in the bytes on either side of the block, and they must still hold it
    // after the write.
    EXPECT_EQ(image->bytes[122015], 0xFF);
    EXPECT_EQ(image->bytes[122016], 0x5C);
    EXPECT_EQ(image->bytes[122047], 0x5C);
    EXPECT_EQ(image->bytes[122048], 0xFF);

    // Eight bytes longer than the block, so that a read of more than 32 bytes shows at index 32.
    std::vector<std::uint8_t> out(40, 0x00);
    EXPECT_TRUE(ReadDataBlock(24, image, out.data()));
    EXPECT_EQ(out[31], 0x5C);
    EXPECT_EQ(out[32], 0x00);

    // A tag type goes to the tag buffer.
    EXPECT_TRUE(WriteDataBlock(193, image, source.data()));
    EXPECT_EQ(holder.Tags()->bytes[169983], 0x5C);
}

TEST_F(Registry, BlockCopiesOfDisabledOrUnknownTypesCopyNothing) {
    ResetRadioImage(image);
    // Keeps the state before the refused writes for the comparison at the end.
    RadioImageHolder before(holder);
    // The source is all zeros and the reset image holds 0xFF, so even a short copy would be
    // noticed. The 0xAB in out serves the same purpose for reads.
    std::vector<std::uint8_t> source(2048, 0x00);
    std::vector<std::uint8_t> out(2048, 0xAB);
    for (int id : {90, 300, 199}) {
        EXPECT_FALSE(WriteDataBlock(std::uint16_t(id), image, source.data())) << id;
        EXPECT_FALSE(ReadDataBlock(std::uint16_t(id), image, out.data())) << id;
    }
    EXPECT_EQ(CompareRadioImages(image, before.Image(), 1), 0);
    EXPECT_EQ(std::count(out.begin(), out.end(), 0xAB), 2048);
}

TEST_F(Registry, LegacyTypesLieOneAfterAnother) {
    struct Expected {
        std::uint16_t id;
        const char* key;
        const char* dataClass;
        std::uint32_t size, offset;
    };
    // An offset is the sum of the sizes before it: 16, then 16 + 32 = 48, then 48 + 576 = 624.
    // These ids also exist in the radio registry with other classes, so the two lists must not be
    // mixed up.
    const Expected rows[] = {{1, "V928_FIRM_INFO_ARM", "CVFirmArm", 16, 0},
                             {2, "V928_RADIO_INFO", "CVRadioInfo", 32, 16},
                             {3, "V928_SG_SETTING", "CVSgSetting", 576, 48},
                             {4, "V928_CH_DATA", "CVChData", 10240, 624}};
    LegacyDataImage legacy{};
    EXPECT_EQ(g_LegacyDataTypeList.size(), 4u);
    for (const Expected& e : rows) {
        _address_t info{};
        ASSERT_EQ(GetV928TypeInfo(e.id, &info), 1) << e.id;
        EXPECT_STREQ(info.key, e.key);
        EXPECT_STREQ(info.dataClass->className, e.dataClass);
        EXPECT_STREQ(info.displayName, "");
        EXPECT_EQ(info.size, e.size);
        EXPECT_EQ(info.group + info.index + info.flags, 0u);
        EXPECT_EQ(info.selected + info.enabled, 2u);
        EXPECT_EQ(GetV928DataAddr(e.id, &legacy), legacy.bytes + e.offset);
    }
    // The last block ends exactly at the size of the legacy image.
    EXPECT_EQ(624u + 10240u, LegacyDataImage::kSize);
    _address_t untouched{};
    // Ids 0 and 5 lie just outside 1 to 4, and the record passed in keeps its zeros.
    EXPECT_EQ(GetV928TypeInfo(0, &untouched), 0);
    EXPECT_EQ(GetV928TypeInfo(5, &untouched), 0);
    EXPECT_EQ(untouched.size, 0u);
    EXPECT_EQ(GetV928DataAddr(5, &legacy), nullptr);
}

TEST(DataTypeList, BuildStopsAtTheEndRowSkipsEmptyTypesAndTakesTheFirstMatch) {
    // Ids are matched by their low 16 bits. 0x10007 is therefore a second 7, and 0x2FFFF ends the
    // table, which keeps id 9 out of the list. Id 8 is dropped for its size of 0.
    const DataTypeRow table[] = {
        {{7, 16, 0, 0, 0, 1, 1, "a", "FROM_A", nullptr}, BlockArea::Image, 100},
        {{8, 0, 0, 0, 0, 1, 1, "empty", "FROM_E", nullptr}, BlockArea::Image, 116},
        {{0x10007, 32, 0, 0, 0, 1, 1, "dup", "FROM_DUP", nullptr}, BlockArea::Image, 200},
        {{0x1234, 8, 0, 0, 0, 1, 1, "high", "FROM_H", nullptr}, BlockArea::Tag, 8},
        {{0x2FFFF, 0, 0, 0, 0, 0, 0, "", "", nullptr}, BlockArea::None, 0},
        {{9, 16, 0, 0, 0, 1, 1, "after", "FROM_AFTER", nullptr}, BlockArea::Image, 300},
    };
    DataTypeList list(table);
    // The rows kept are 7, 0x10007 and 0x1234. The duplicate is counted, but a search for 7 stops
    // at the row before it.
    EXPECT_EQ(list.size(), 3u);
    EXPECT_STREQ(list.Find(7)->key, "FROM_A");
    EXPECT_EQ(list.Find(8), nullptr);
    EXPECT_EQ(list.Find(9), nullptr);
    EXPECT_STREQ(list.Find(0x1234)->key, "FROM_H");

    std::uint8_t area[400], tags[16];
    EXPECT_EQ(list.BlockAddress(7, area, tags), area + 100);
    EXPECT_EQ(list.BlockAddress(0x1234, area, tags), tags + 8);
    // A tag type without a tag buffer has no address, even though the image area is there.
    EXPECT_EQ(list.BlockAddress(0x1234, area, nullptr), nullptr);

    // This span has no end row, so the build must also stop at the end of the span.
    list.Build(std::span(table, 1)); // a rebuild replaces, never appends
    EXPECT_EQ(list.size(), 1u);
}

// A message names the first six types by name and id, in id order, and
// says how many more it leaves out.
TEST_F(Registry, AMessageNamesTheFirstSixTypesAndCountsTheRest) {
    // The loader is shared by the whole program. This one knows a single text and reports failure
    // for other ids.
    SetStringResourceLoader([](unsigned id, std::string* text) {
        if (id != IDS_AND_MORE)
            return false;
        *text = "and %d more";
        return true;
    });
    // Ids are printed as four hexadecimal digits, so 33 appears as 0021.
    const std::string six =
        "Channel Data 1 - 32 (ID 0021), Channel Data 33 - 64 (ID 0022), Channel Data 65 - 96 "
        "(ID 0023), Channel Data 97 - 128 (ID 0024), Channel Data 129 - 160 (ID 0025), Channel "
        "Data 161 - 192 (ID 0026)";
    // Six types fit without a remainder, so the seventh is the first to bring in the extra text.
    // Ids 33 to 64 are 32 types, which leaves 32 - 6 = 26 uncounted by name.
    const struct {
        std::vector<std::uint16_t> ids;
        std::string names;
    } cases[] = {
        {{}, ""},
        {{17}, "Key Function Portable (ID 0011)"},
        {Ids(33, 38), six},
        {Ids(33, 39), six + ", and 1 more"},
        {Ids(33, 64), six + ", and 26 more"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataTypeNames(DataTypeSet(std::span(c.ids))), c.names) << c.ids.size();
    // Takes the test's loader out again, so that later tests do not get their texts from it.
    SetStringResourceLoader({});
}
