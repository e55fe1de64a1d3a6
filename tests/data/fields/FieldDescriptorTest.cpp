/*
 * Checks the two ways of reaching a value in the radio image on plain byte vectors, without an
 * image holder. Descriptors give an offset, a byte count and masks, and store what fits the mask
 * without any range check. Direct fields add ranges and defaults: a refused value returns 0 and
 * leaves the default behind. The two also differ in byte order, since a descriptor puts the high
 * byte first and a direct field the low byte. Each test writes through the call and then looks at
 * the raw bytes, so a matching error in reader and writer cannot hide.
 */
#include "data/fields/FieldDescriptor.h"
#include "data/fields/DirectField.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::size_t kImageSize = 251064;

// The buffer before and after one write, and the value read back from it, which differs from the
// written one where the masks cut bits off.
struct WriteCase {
    FieldDescriptor field;
    std::vector<std::uint8_t> before;
    std::uint32_t value;
    std::vector<std::uint8_t> after;
    std::uint32_t readBack;
};

TEST(FieldDescriptor, ReadAndWriteMaskedBits) {
    // The value is shifted up to the lowest bit of the mask. With mask 0x30, 3 becomes 0x30 and
    // fills 0xCF to 0xFF, while 4 becomes 0x40, falls outside and leaves the field cleared: 0xFF
    // turns into 0xCF.
    const WriteCase cases[] = {
        {{0, 1, 0xFF, 0x1F}, {0x00}, 0xFF, {0x1F}, 0x1F},          // value mask narrower than the mask
        {{0, 1, 0x30, 0}, {0xCF}, 3, {0xFF}, 3},                   // bits 4-5 only
        {{0, 1, 0x30, 0}, {0xFF}, 4, {0xCF}, 0},                   // bit 2 of the value lands outside
        {{0, 1, 0, 0}, {0x5A}, 0xFF, {0x5A}, 0},                   // no mask: reads 0, writes nothing
        {{0, 0, 0xFF, 0}, {0x5A}, 0x11, {0x5A}, 0},                // no bytes
        {{0, 2, 0xFFFF, 0}, {0, 0}, 0x1234, {0x12, 0x34}, 0x1234}, // big-endian over the bytes
        {{1, 4, 0xFFFFFFFF, 0}, {9, 0, 0, 0, 0}, 0x01020304, {9, 1, 2, 3, 4}, 0x01020304},
    };
    for (const WriteCase& c : cases) {
        std::vector<std::uint8_t> buffer = c.before;
        // The result is 1 even for the rows with no mask or no bytes, where nothing is written.
        EXPECT_EQ(WriteRowField(c.field, buffer.data(), 0, 0, c.value), 1u);
        EXPECT_EQ(buffer, c.after) << "mask " << c.field.mask;
        EXPECT_EQ(ReadRowField(c.field, buffer.data(), 0, 0), c.readBack) << "mask " << c.field.mask;
    }
    // The value mask works on reading too: 0xE5 & 0x1F is 5.
    std::uint8_t stored[] = {0xE5};
    EXPECT_EQ(ReadRowField({0, 1, 0xFF, 0x1F}, stored, 0, 0), 5u);
}

TEST(FieldDescriptor, RowsAndFlashAddresses) {
    std::vector<std::uint8_t> image(kImageSize, 0);
    const ImageFieldDescriptor channelByte{88, 5, 1, 0xFF, 0};
    // Eight 64-byte channel records fill a 512-byte block, so channel 1023 is record 7 (byte 448)
    // of block 88 + 127.
    EXPECT_EQ(ChannelFieldOffset(channelByte, 1023), 4096u + 512 * (88 + 127) + 448 + 5);
    for (std::uint32_t n : {0u, 7u, 8u, 511u, 1023u})
        EXPECT_EQ(ChannelFieldOffset(channelByte, n), 4096 + 512 * 88 + 64 * n + 5);
    WriteChannelField(channelByte, image.data(), 1023, 0xAB);
    EXPECT_EQ(image[4096 + 512 * 215 + 448 + 5], 0xAB);
    EXPECT_EQ(ReadChannelField(channelByte, image.data(), 1023), 0xABu);

    const ImageFieldDescriptor tableByte{10, 2, 1, 0x0F, 0};
    // Row 3 of 16 bytes starts 48 bytes in, and mask 0x0F cuts 0x1F to 0x0F.
    WriteImageField(tableByte, image.data(), 16, 3, 0x1F);
    EXPECT_EQ(image[4096 + 5120 + 2 + 48], 0x0F);

    const FieldDescriptor rowByte{4, 1, 0xF0, 0};
    WriteRowField(rowByte, image.data(), 10, 2, 0xA);
    EXPECT_EQ(image[24], 0xA0);
}

TEST(FieldDescriptor, BitArraysNumberTheirBitsInOppositeDirections) {
    std::vector<std::uint8_t> image(kImageSize, 0);
    // Channel flags count from the top bit down: channel 0 is bit 7 of the first byte, channel 9
    // is bit 6 of the second.
    SetFlashChannelFlag(image.data(), 0, 1);
    EXPECT_EQ(image[4096 + 512 * 78], 0x80);
    SetFlashChannelFlag(image.data(), 9, 3); // only bit 0 of the value counts
    EXPECT_EQ(image[4096 + 512 * 78 + 1], 0x40);
    SetFlashChannelFlag(image.data(), 0, 0);
    EXPECT_EQ(image[4096 + 512 * 78], 0x00);

    // Zone bits count from the lowest bit up, so bit 15 is the top bit of the second byte.
    SetLtrGroupZoneBit(image.data(), 0, 1);
    EXPECT_EQ(image[1824], 0x01);
    SetLtrGroupZoneBit(image.data(), 15, 1);
    EXPECT_EQ(image[1825], 0x80);
}

TEST(FieldDescriptor, TagFields) {
    std::uint8_t field[10] = {};
    field[8] = 0x77;
    WriteTagBytes(field, "ch1");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(field), 8), "CH1     ");
    EXPECT_EQ(field[8], 0x77); // never beyond the 8 bytes
    EXPECT_EQ(ReadTagBytes(field), "CH1     ");
}

TEST(DirectField, GetSetContract) {
    std::vector<std::uint8_t> image(kImageSize, 0);
    constexpr DirectField condition = Byte(14, 120144).Range(0, 19).Default(255);
    constexpr DirectField word = Word(14, 120146).Range(0, 1023).Default(0);
    constexpr DirectField bits = Bits(14, 120152, 2, 3).Range(0, 2).Default(1);
    constexpr DirectField plain = Byte(14, 120149);
    // Reading and writing have their own limits here: 0 may be stored but reads as 32.
    constexpr DirectField split =
        Byte(14, 120160).GetRange(1, 32).SetRange(0, 32).GetDefault(32).SetDefault(1);

    EXPECT_EQ(SetDirectField(condition, image.data(), 19), 1);
    EXPECT_EQ(GetDirectField(condition, image.data()), 19u);
    EXPECT_EQ(SetDirectField(condition, image.data(), 20), 0);
    EXPECT_EQ(image[120144], 255);
    EXPECT_EQ(SetDirectField(condition, image.data(), static_cast<std::uint32_t>(-1)), 0);
    EXPECT_EQ(image[120144], 255);
    image[120144] = 77;
    EXPECT_EQ(GetDirectField(condition, image.data()), 255u); // stored out of range reads as the default

    EXPECT_EQ(SetDirectField(word, image.data(), 1000), 1);
    EXPECT_EQ(image[120146], 0xE8); // little-endian
    EXPECT_EQ(image[120147], 0x03);

    image[120152] = 0xFF;
    EXPECT_EQ(SetDirectField(bits, image.data(), 2), 1);
    EXPECT_EQ(image[120152], 0xFB); // only bits 2-3 changed
    // The default 1 goes into bits 2-3 alone: 0xFB becomes 0xF7.
    EXPECT_EQ(SetDirectField(bits, image.data(), 3), 0);
    EXPECT_EQ(image[120152], 0xF7);
    image[120152] = 0x0C;
    EXPECT_EQ(GetDirectField(bits, image.data()), 1u);

    EXPECT_EQ(SetDirectField(plain, image.data(), 256), 0); // too large for a byte: 0 stored
    EXPECT_EQ(image[120149], 0);

    image[120160] = 0;
    EXPECT_EQ(GetDirectField(split, image.data()), 32u);
    EXPECT_EQ(SetDirectField(split, image.data(), 0), 1);
    // The refused 33 leaves the set default 1, not the get default 32.
    EXPECT_EQ(SetDirectField(split, image.data(), 33), 0);
    EXPECT_EQ(image[120160], 1);
}

TEST(DirectField, RowTables) {
    std::vector<std::uint8_t> image(kImageSize, 0);
    constexpr DirectField rows = Byte(55, 126000).Rows(16, 32).Inner(2, 4).Range(1, 32).Default(32);
    // The value comes before the row numbers: 5 goes to row 3, inner row 2, at 16 * 3 + 2 * 2 = 52
    // bytes from the start.
    EXPECT_EQ(SetDirectField(rows, image.data(), 5, 3, 2), 1);
    EXPECT_EQ(image[126000 + 48 + 4], 5);
    EXPECT_EQ(GetDirectField(rows, image.data(), 3, 2), 5u);
    EXPECT_EQ(GetDirectField(rows, image.data(), 0, 0), 32u);
}

} // namespace
