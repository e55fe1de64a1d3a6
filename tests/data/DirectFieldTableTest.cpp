// Field tables turn into accessor pairs, and every declared row must lie
// inside the block of the data type it names.
#include "data/DataTypeRegistry.h"
#include "data/DirectFieldCatalog.h"
#include "data/DirectFieldMacros.h"
#include "data/RadioImageHolder.h"

#include <gtest/gtest.h>

namespace {

HS_FIELD(SampleCondition, Byte(14, 120144).Range(0, 19).Default(255))
HS_FIELD(SampleBusyAlert, Bit(14, 120152, 0))
HS_FIELD_ROW(SampleRowWord, Word(14, 120160).Rows(4, 4).Range(0, 1024).Default(512))
HS_FIELD_ROW_GET(SampleGetOnly, Byte(14, 120161).Rows(4, 4).Range(0, 15).GetDefault(255))
HS_FIELD_SET(SampleSetOnly, Bits(14, 120162, 2, 4).Range(0, 4).SetDefault(7))

// Where the row's bytes must lie: inside its data type's block, or for
// fields of no data type inside the areas before the data types.
void ExpectInsideBlock(const char* name, const DirectField& f, RadioDataImage* image) {
    const std::uint32_t first = f.OffsetOf(0, 0);
    const std::uint32_t last = f.OffsetOf(f.rows - 1, f.innerRows - 1) + f.ByteCount() - 1;
    if (f.dataType == 0xFFFF) {
        EXPECT_LT(last, RadioDataImage::kTagReferenceOffset) << name;
        return;
    }
    _address_t info{};
    ASSERT_NE(GetDataTypeInfo(f.dataType, &info, 1), 0) << name;
    const std::uint8_t* block = GetDataAddr(f.dataType, image);
    ASSERT_NE(block, nullptr) << name;
    const auto start = static_cast<std::uint32_t>(block - image->bytes);
    EXPECT_GE(first, start) << name;
    EXPECT_LT(last, start + info.size) << name;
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
    for (const NamedDirectField& entry : AllDirectFields())
        ExpectInsideBlock(entry.name, entry.field, holder.Image());
}

} // namespace
