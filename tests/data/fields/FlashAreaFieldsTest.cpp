// The byte-area and flash-area fields: where each kind of row lands, the
// value masks of the alignment-point rows, values put together from single
// bytes, tags, LTR RF zone members and the channel tuning bindings.
#include "data/fields/settings/FlashAreaFields.h"
#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

namespace {

// The flash area follows the first 4096 bytes of the image in blocks of 512. The offset may exceed
// 511 and then reaches into later blocks, which the tests use for tables longer than one block.
constexpr std::uint32_t FlashByte(std::uint32_t block, std::uint32_t offset) {
    return 4096 + 512 * block + offset;
}

class FlashAreaFields : public ::testing::Test {
protected:
    void SetUp() override { ResetRadioImage(image); }
    RadioImageHolder holder;
    // The members are initialised in the order they are declared, so the holder has to come before
    // the image pointer, and the image pointer before the byte pointer.
    RadioDataImage* image = holder.Image();
    std::uint8_t* bytes = image->bytes;
};

TEST_F(FlashAreaFields, MultiByteValuesAreLowByteFirst) {
    // Rows of this table are 32 bytes apart, so row 2 has its value at 4 + 2 * 32 = 68.
    EXPECT_EQ(SetFlashB82U16At4(image, 2, 0x1234), 1);
    EXPECT_EQ(bytes[FlashByte(82, 68)], 0x34);
    EXPECT_EQ(bytes[FlashByte(82, 69)], 0x12);
    EXPECT_EQ(GetFlashB82U16At4(image, 2), 0x1234u);
    // These setters have no range to refuse a value by: 0x12345 returns 1 and is stored as 0x2345.
    EXPECT_EQ(SetFlashB82U16At4(image, 2, 0x12345), 1); // bits above 15 dropped
    EXPECT_EQ(GetFlashB82U16At4(image, 2), 0x2345u);

    // An offset past the block runs on into the next blocks.
    EXPECT_EQ(SetFlashB3U16At1858(image, 0, 0xBEEF), 1);
    // 1858 is 3 * 512 + 322, so the value of block 3 really lies in block 6 at byte 322.
    EXPECT_EQ(bytes[4096 + 1536 + 1858], 0xEF);
    EXPECT_EQ(bytes[4096 + 1536 + 1859], 0xBE);

    // Four different bytes, 0x11 to 0x44, make a swapped or skipped byte show in the value.
    for (std::uint8_t i = 0; i < 4; ++i)
        bytes[FlashByte(0, 177 + i)] = static_cast<std::uint8_t>(0x11 * (i + 1));
    EXPECT_EQ(GetFlashIfFrequencyKhz(image), 0x44332211u);

    EXPECT_EQ(SetByteAreaWord128(image, 16, 0xABCD), 1);
    EXPECT_EQ(bytes[128 + 24 * 16], 0xCD);
    EXPECT_EQ(bytes[129 + 24 * 16], 0xAB);
}

TEST_F(FlashAreaFields, BitsAndValueMasks) {
    // One masked byte: its setter and getter, the byte before and after storing the value, and
    // what reads back.
    struct Case {
        const char* what;
        int (*set)(RadioDataImage*, int, std::uint32_t);
        std::uint32_t (*get)(const RadioDataImage*, int);
        std::uint32_t offset; // of row 1
        std::uint8_t before;
        std::uint32_t value;
        std::uint8_t after;
        std::uint32_t readBack;
    };
    // For the LTR system row, 0x0D keeps its low three bits, 5, which become 0x50 in bits 4-6;
    // together with the 0x8F around them that gives 0xDF. The value masks of the point rows work
    // differently: they cover the whole byte, so the bits above the mask are cleared and not kept,
    // as in 0xE0 becoming 0x05.
    const Case cases[] = {
        {"flash point byte, mask 0x1F", SetFlashB79Byte76, GetFlashB79Byte76, FlashByte(79, 76 + 24), 0x00,
         0xFF, 0x1F, 0x1F},
        {"flash point byte, 0x1F clears bits 5-7", SetFlashB79Byte77, GetFlashB79Byte77,
         FlashByte(79, 77 + 24), 0xFF, 0x03, 0x03, 3},
        {"byte-area mirror, mask 0x1F", SetByteArea143, GetByteArea143, 143 + 24, 0xE0, 0x05, 0x05, 5},
        {"byte-area mirror, mask 0x0F", SetByteArea148, GetByteArea148, 148 + 24, 0xFF, 0x3A, 0x0A, 0x0A},
        {"LTR system bits 4-6", SetFlashLtrSystemDecodeLEDMode, GetFlashLtrSystemDecodeLEDMode,
         FlashByte(168, 20 + 32), 0x8F, 0x0D, 0xDF, 5},
        {"selectable tone bits 2-3", SetFlashB82Byte259Bits2to3, GetFlashB82Byte259Bits2to3,
         FlashByte(82, 259 + 32), 0xFF, 0x00, 0xF3, 0},
    };
    for (const Case& c : cases) {
        // The byte is set by hand first because the reset value 0xFF would hide whether
        // neighbouring bits are kept or cleared.
        bytes[c.offset] = c.before;
        EXPECT_EQ(c.set(image, 1, c.value), 1) << c.what;
        EXPECT_EQ(bytes[c.offset], c.after) << c.what;
        EXPECT_EQ(c.get(image, 1), c.readBack) << c.what;
    }
    // Bits above the value mask that are already stored are dropped on reading as well.
    bytes[FlashByte(79, 76)] = 0xE5;
    EXPECT_EQ(GetFlashB79Byte76(image, 0), 5u);

    bytes[FlashByte(1, 200)] = 0xFF;
    EXPECT_EQ(SetFlashVoteVoteDisplay(image, 2), 1);
    EXPECT_EQ(bytes[FlashByte(1, 200)], 0xEF);
    // 0x1F is cut to four bits and fills bits 3-6. The byte is 0xFF already, so the store of 0
    // that follows is what proves the place: it leaves 0x87.
    EXPECT_EQ(SetFlashB88Byte23Bits3to6(image, 1023, 0x1F), 1); // channel 1023 is in block 215
    EXPECT_EQ(bytes[FlashByte(215, 448 + 23)], 0xFF);
    EXPECT_EQ(SetFlashB88Byte23Bits3to6(image, 1023, 0), 1);
    EXPECT_EQ(bytes[FlashByte(215, 448 + 23)], 0x87);
}

TEST_F(FlashAreaFields, LtrRfZoneMembers) {
    EXPECT_EQ(SetLtrRfZoneMemberExt(image, 9, 5, 0x0102), 1);
    EXPECT_EQ(bytes[FlashByte(57, 74)], 0x02);
    EXPECT_EQ(bytes[FlashByte(57, 75)], 0x01);
    EXPECT_EQ(GetLtrRfZoneMemberExt(image, 9, 5), 0x0102u);

    EXPECT_EQ(SetLtrRfZoneMember(image, 2, 5, 0x0304), 1);
    EXPECT_EQ(bytes[1386], 0x04);
    EXPECT_EQ(bytes[1387], 0x03);
    EXPECT_EQ(GetLtrRfZoneMember(image, 2, 5), 0x0304u);
    // Nothing was stored for this member, so both its bytes are still 0xFF from the reset.
    EXPECT_EQ(GetLtrRfZoneMember(image, 7, 31), 0xFFFFu); // empty
}

TEST_F(FlashAreaFields, TagsOfTheFlashTables) {
    // Tags are stored in capitals and padded with spaces to 8 characters, and reading returns the
    // padding too.
    EXPECT_EQ(WriteToneTag(image, 1, "ab"), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes + FlashByte(82, 16 + 32)), 8), "AB      ");
    EXPECT_EQ(ReadToneTag(image, 1), "AB      ");
    // Row 7 starts at 272 + 7 * 32 = 496 and its tag ends at 503, still inside block 82.
    EXPECT_EQ(WriteToneTag2(image, 7, "TONE B"), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes + FlashByte(82, 272 + 7 * 32)), 8), "TONE B  ");
    EXPECT_EQ(ReadToneTag2(image, 7), "TONE B  ");
    EXPECT_EQ(bytes[FlashByte(82, 272 + 7 * 32 + 8)], 0xFF); // nothing past the 8 bytes

    // The two tags sit 16 bytes apart in the same 40-byte row. This one fills all 8 characters, so
    // no room is left for an end mark.
    EXPECT_EQ(SetLtrUniversalIdTagA(image, 31, "PRIMARY1"), 1);
    EXPECT_EQ(SetLtrUniversalIdTagB(image, 31, "SECOND"), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes + FlashByte(192, 8 + 40 * 31)), 8), "PRIMARY1");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes + FlashByte(192, 24 + 40 * 31)), 8), "SECOND  ");
    EXPECT_EQ(GetLtrUniversalIdTagA(image, 31), "PRIMARY1");
    EXPECT_EQ(GetLtrUniversalIdTagB(image, 31), "SECOND  ");
}

// Each kind binds one byte of the 24-byte point rows (flash block 79 from
// offset 64, byte area from 128) and the record byte it goes to.
TEST_F(FlashAreaFields, ChannelTuningKinds) {
    // What one tuning kind is expected to touch: a byte of the point row, and a byte of the
    // channel record or -1.
    struct Kind {
        std::uint32_t pointByte;
        int recordByte; // -1 none or written through the separate list
    };
    // The position in this list is the kind number, so the order has to match ChannelTuningKinds.
    // Several kinds share a record byte, such as kinds 6 and 7, which both write byte 40.
    const Kind kinds[kChannelTuningKindCount] = {
        {0, -1},  {2, -1},  {3, -1},  {4, -1},  {5, -1},  {6, 45},  {8, 40},  {9, 40},  {10, 41}, {11, 41},
        {12, 42}, {13, 42}, {14, 42}, {15, 42}, {16, 46}, {17, 47}, {18, 43}, {19, 44}, {20, 23}, {21, 29},
    };
    for (int k = 0; k < kChannelTuningKindCount; ++k) {
        const ChannelTuningKind& b = ChannelTuningKinds[k];
        const std::uint32_t point = FlashByte(79, 64 + 24 * 3 + kinds[k].pointByte);
        const std::uint32_t mirror = 128 + 24 * 3 + kinds[k].pointByte;
        // Both bytes start at 0, so the check of the mirror cannot pass on what setPoint wrote.
        bytes[point] = bytes[mirror] = 0;
        EXPECT_EQ(b.setPoint(image, 3, 9), 1) << k;
        EXPECT_EQ(bytes[point], 9) << k;
        EXPECT_EQ(b.getPoint(image, 3), 9u) << k;
        EXPECT_EQ(b.setMirror(image, 3, 9), 1) << k;
        EXPECT_EQ(bytes[mirror], 9) << k;
        EXPECT_EQ(b.getMirror(image, 3), 9u) << k;
        // A kind without a record byte must have a null writer; callers have to test for it before
        // the call, as the next lines do.
        ASSERT_EQ(b.writeRecord != nullptr, kinds[k].recordByte >= 0) << k;
        if (b.writeRecord == nullptr)
            continue;
        // Record 700 starts 44800 bytes into the table, which is byte 256 of block 175.
        const std::uint32_t record =
            FlashByte(88, 64 * 700 + static_cast<std::uint32_t>(kinds[k].recordByte));
        bytes[record] = 0;
        b.writeRecord(image, 700, 9);
        // With the record byte at 0, the value 9 in bits 3-6 reads as 72.
        EXPECT_EQ(bytes[record], k >= 18 ? 9 << 3 : 9) << k; // kinds 18 and 19 write bits 3-6
    }
    // The separate writers cover record bytes 36 to 39 in order; a different value for each shows
    // two that are swapped.
    for (int i = 0; i < 4; ++i) {
        ChannelTuningRecordWriters[i](image, 5, 0x40 + static_cast<std::uint32_t>(i));
        EXPECT_EQ(bytes[FlashByte(88, 64 * 5 + 36 + static_cast<std::uint32_t>(i))], 0x40 + i);
    }
}

TEST_F(FlashAreaFields, Block79SingleValues) {
    // The getters follow this order. The spacing is uneven, 3 bytes up to 495 and then 1, so the
    // offsets are written out.
    const std::uint32_t offsets[9] = {480, 483, 486, 489, 492, 495, 496, 497, 498};
    for (int i = 0; i < 9; ++i)
        bytes[FlashByte(79, offsets[i])] = static_cast<std::uint8_t>(i + 1);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(FlashB79ByteGetters[i](image), static_cast<std::uint32_t>(i + 1));
}

} // namespace
