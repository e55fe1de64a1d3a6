// The writer's own data-type list and image layout, and the block operations
// on its images.
#include "writer/files/WriterDataTypes.h"
#include "writer/files/CADJFileInfo.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace zu7;

class WriterDataTypesTest : public ::testing::Test {
protected:
    void SetUp() override { InitDataTypeTable(-1); }
    CADJFileInfo image;
};

std::ptrdiff_t Area1Offset(CADJFileInfo& image, std::uint16_t id) {
    return image.GetDataAddr(id) - image.Area1().data();
}

TEST_F(WriterDataTypesTest, TheVariantZeroListAndItsDifferencesFromTheRegistry) {
    EXPECT_EQ(WriterDataTypeTable().size(), 207u);
    EXPECT_EQ(WriterDataTypeList().size(), 206u); // 0xC7 has no size
    EXPECT_EQ(FindDataType(0xC7), nullptr);
    EXPECT_EQ(FindDataType(0x00), nullptr);
    const struct {
        std::uint16_t id;
        const char* key;
        std::uint32_t size;
    } rows[] = {
        {0x17, "FROM_EMG", 1584},
        {0x63, "FROM_ADJ_COMMON", 64},
        {0x65, "FROM_DMR_CMN", 192},
        {0xC3, "FROM_CB_CH_DATA1", 2048},
        {0xC6, "FROM_CB_CH_DATA4", 832},
        {0xC8, "FROM_VRNK_INTR_RX_TX", 728},
        {0xCB, "FROM_CB_CH_LIST", 218},
        {0xCC, "FROM_AF_VOL_TBL", 768},
        {0xCD, "FROM_VRNK_PRI_SCN_C2P", 328},
        {0x53, "FROM_ADJ_DSP_SET", 256},
        {0xFF, "FROM_UPDATE_INFO", 2048},
    };
    for (const auto& row : rows) {
        const _address_t* record = FindDataType(row.id);
        ASSERT_NE(record, nullptr) << std::hex << row.id;
        EXPECT_STREQ(record->key, row.key);
        EXPECT_EQ(record->size, row.size) << row.key;
    }
    EXPECT_STREQ(FindDataType(0xCD)->displayName, "Priorty Scan  Current go to Priorty");
    _address_t info{};
    EXPECT_EQ(GetDataTypeInfo(0x5A, &info, 0), 0); // listed, but disabled
    EXPECT_EQ(GetDataTypeInfo(0x5A, &info, 1), 1);
    EXPECT_EQ(info.size, 448u);
    EXPECT_EQ(GetDataTypeInfo(0xD2, &info, 1), 0);
    // The writer selects only variant 0; no row is flagged for variant 3.
    InitDataTypeTable(3);
    EXPECT_EQ(WriterDataTypeList().size(), 0u);
}

TEST_F(WriterDataTypesTest, BlocksLieWhereTheRadioKeepsThem) {
    const struct {
        std::uint16_t id;
        std::ptrdiff_t offset;
    } area1[] = {{0x01, 12}, {0x21, 3628}, {0x53, 81320}, {0xFF, 117696}};
    for (const auto& block : area1)
        EXPECT_EQ(Area1Offset(image, block.id), block.offset) << std::hex << block.id;
    // The last block ends with area 1; area 2 holds 83 blocks of 2048 bytes.
    EXPECT_EQ(Area1Offset(image, 0xFF) + 2048, static_cast<std::ptrdiff_t>(CADJFileInfo::kArea1Size));
    EXPECT_EQ(image.GetDataAddr(0x6C), image.Area2().data());
    EXPECT_EQ(image.GetDataAddr(0xC1) - image.Area2().data(), 167936);
    for (std::uint16_t none : {0x5A, 0xD0, 0x00, 0xC7})
        EXPECT_EQ(image.GetDataAddr(none), nullptr) << std::hex << none;
}

TEST_F(WriterDataTypesTest, BlockSumAndCopies) {
    // 254 bytes of 0xFF add up to 0xFD02, kept low byte first.
    EXPECT_EQ(UpdateBlockSum(image), 0xFD02);
    EXPECT_EQ(image.GetDataAddr(0x53)[0], 0x02);
    EXPECT_EQ(image.GetDataAddr(0x53)[1], 0xFD);

    const std::uint8_t bytes[] = {1, 2, 3, 4};
    CopyIntoDataType(0x0E, image, 4, bytes, 28); // the last 4 bytes of a 32-byte block
    EXPECT_EQ(std::memcmp(image.GetDataAddr(0x0E) + 28, bytes, 4), 0);
    CopyIntoDataType(0x0E, image, 4, bytes, 29); // would run into the next block
    EXPECT_EQ(image.GetDataAddr(0x0F)[0], 0xFF);
    CopyIntoDataType(0x5A, image, 4, bytes, 0); // no block: nothing
    image.Clear();
    EXPECT_EQ(image.GetDataAddr(0x0E)[28], 0xFF);
}

} // namespace
