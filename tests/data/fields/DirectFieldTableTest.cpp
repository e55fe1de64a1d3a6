// Field tables turn into accessor pairs, and every declared row must lie
// inside the block of the data type it names, or inside its area for the
// byte-area and flash-area fields.
#include "data/fields/AreaFieldCatalog.h"
#include "data/fields/DirectFieldCatalog.h"
#include "data/fields/DirectFieldMacros.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

HS_FIELD(SampleCondition, Byte(14, 120144).Range(0, 19).Default(255))
HS_FIELD(SampleBusyAlert, Bit(14, 120152, 0))
HS_FIELD_ROW(SampleRowWord, Word(14, 120160).Rows(4, 4).Range(0, 1024).Default(512))
HS_FIELD_ROW_GET(SampleGetOnly, Byte(14, 120161).Rows(4, 4).Range(0, 15).GetDefault(255))
HS_FIELD_SET(SampleSetOnly, Bits(14, 120162, 2, 4).Range(0, 4).SetDefault(7))

struct ImageBlock {
    std::uint16_t id;
    std::uint32_t start, size, group;
};

// The image blocks of the data types, in image order.
std::vector<ImageBlock> ImageBlocks(RadioDataImage* image) {
    std::vector<ImageBlock> blocks;
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        const std::uint8_t* block = GetDataAddr(id, image);
        if (row.area == BlockArea::Image && block != nullptr)
            blocks.push_back(
                {id, static_cast<std::uint32_t>(block - image->bytes), row.record.size, row.record.group});
    }
    std::sort(blocks.begin(), blocks.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    return blocks;
}

const ImageBlock* BlockAt(const std::vector<ImageBlock>& blocks, std::uint32_t offset) {
    auto it = std::upper_bound(blocks.begin(), blocks.end(), offset,
                               [](std::uint32_t o, const ImageBlock& b) { return o < b.start; });
    if (it == blocks.begin())
        return nullptr;
    --it;
    return offset < it->start + it->size ? &*it : nullptr;
}

// Where the row's bytes must lie: each row wholly inside one data-type block,
// the first inside the block of the type it names. A row table may run on
// through the following blocks of its group that have the same size: one
// table split over several data types (the channel records fill data types
// 33-64). Fields of no data type lie in the areas before the data types.
void ExpectInsideBlock(const char* name, const DirectField& f, RadioDataImage* image) {
    if (f.dataType == 0xFFFF) {
        const std::uint32_t last = f.OffsetOf(f.rows - 1, f.innerRows - 1) + f.ByteCount() - 1;
        EXPECT_LT(last, RadioDataImage::kTagReferenceOffset) << name;
        return;
    }
    ASSERT_NE(GetDataTypeInfo(f.dataType, nullptr, 1), 0) << name;
    static const std::vector<ImageBlock> blocks = ImageBlocks(image);
    const ImageBlock* own = BlockAt(blocks, f.OffsetOf(0, 0));
    ASSERT_NE(own, nullptr) << name;
    ASSERT_EQ(own->id, f.dataType) << name;
    for (std::uint32_t row = 0; row < f.rows; ++row) {
        for (std::uint32_t inner = 0; inner < f.innerRows; ++inner) {
            const std::uint32_t first = f.OffsetOf(row, inner);
            const ImageBlock* block = BlockAt(blocks, first);
            ASSERT_NE(block, nullptr) << name << " row " << row << "/" << inner;
            ASSERT_LT(first + f.ByteCount() - 1, block->start + block->size) << name << " row " << row;
            if (block != own) {
                ASSERT_GT(block->id, own->id) << name << " row " << row;
                ASSERT_EQ(block->group, own->group) << name << " row " << row;
                ASSERT_EQ(block->size, own->size) << name << " row " << row;
            }
        }
    }
}

TEST(DirectFieldTable, DeclaredRowsKeepTheContract) {
    RadioImageHolder holder;
    RadioDataImage* image = holder.Image();
    ResetRadioImage(image);
    EXPECT_EQ(GetSampleCondition(image), 255u); // 0xFF is out of range
    EXPECT_EQ(SetSampleCondition(image, 3), 1);
    EXPECT_EQ(GetSampleCondition(image), 3u);
    EXPECT_EQ(SetSampleCondition(image, static_cast<std::uint32_t>(-1)), 0);
    EXPECT_EQ(image->bytes[120144], 255);

    EXPECT_EQ(SetSampleBusyAlert(image, 0), 1);
    EXPECT_EQ(image->bytes[120152], 0xFE);

    EXPECT_EQ(SetSampleRowWord(image, 3, 1024), 1);
    EXPECT_EQ(GetSampleRowWord(image, 3), 1024u);
    EXPECT_EQ(SetSampleRowWord(image, 2, 1025), 0);
    EXPECT_EQ(GetSampleRowWord(image, 2), 512u);

    image->bytes[120161 + 8] = 16;
    EXPECT_EQ(GetSampleGetOnly(image, 2), 255u);
    EXPECT_EQ(SetSampleSetOnly(image, 1), 1);
    EXPECT_EQ(image->bytes[120162], 0xE7);
    EXPECT_EQ(SetSampleSetOnly(image, 5), 0);
    EXPECT_EQ(image->bytes[120162], 0xFF); // 7 in bits 2-4, the other bits kept

    for (const auto& [name, field] :
         {std::pair{"SampleCondition", kField_SampleCondition}, {"SampleRowWord", kField_SampleRowWord}})
        ExpectInsideBlock(name, field, image);
}

TEST(DirectFieldTable, EveryDeclaredRowLiesInsideItsBlock) {
    RadioImageHolder holder;
    ASSERT_GT(AllDirectFields().size(), 700u) << "every field table is listed";
    for (const NamedDirectField& entry : AllDirectFields())
        ExpectInsideBlock(entry.name, entry.field, holder.Image());
}

// Byte-area rows lie in the first 4,096 bytes, flash-area rows from there up
// to the end of the flash area (the first half of block 224).
TEST(DirectFieldTable, EveryAreaRowLiesInsideItsArea) {
    constexpr std::uint32_t kFlashEnd =
        RadioDataImage::kFlashBlock224Offset + RadioDataImage::kFlashBlockSize / 2;
    ASSERT_GT(AllAreaFields().size(), 100u) << "every area table is listed";
    for (const NamedAreaField& entry : AllAreaFields()) {
        const AreaField& f = entry.field;
        const std::uint32_t first = f.ImageOffset(0);
        const std::uint32_t last = f.ImageOffset(f.rows - 1) + f.byteCount - 1;
        if (f.area == FieldArea::Bytes) {
            EXPECT_LT(last, RadioDataImage::kByteAreaSize) << entry.name;
        } else {
            EXPECT_GE(first, RadioDataImage::kFlashOffset) << entry.name;
            EXPECT_LT(last, kFlashEnd) << entry.name;
        }
    }
}

} // namespace
