/*
 * Moves field values between radio image bytes and plain numbers. Each row, image or channel
 * accessor turns its descriptor and index into a byte offset, then hands the masks to the shared
 * bit routines. Numeric and flag writes go through WriteWatched, so a change to shown data is
 * reported. Tags take a separate path through QVTagString and whole 8-byte copies. No function
 * here checks a row, channel or member against a table size, so the caller must pass an index
 * inside the image.
 */
#include "data/fields/FieldDescriptor.h"

#include "data/image/EditReads.h"

#include "data/image/QVTagString.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr std::uint32_t kChannelFlagBlock = 78;
constexpr std::uint32_t kLtrGroupZoneOffset = 1824;
constexpr std::size_t kTagLength = 8;
constexpr std::uint8_t kErasedTagByte = 0xFF;

// The zero case is split off because countr_zero(0) is 32, and shifting a 32-bit number by 32 is
// undefined. Mask 0xF0 gives 4.
std::uint32_t Shift(std::uint32_t mask) {
    return mask == 0 ? 0 : static_cast<std::uint32_t>(std::countr_zero(mask));
}
// A value mask must lie within the mask: WriteBits clears only mask bits, so value bits outside it
// would be ORed onto old data.
std::uint32_t Limit(std::uint32_t mask, std::uint32_t valueMask) {
    return valueMask != 0 ? valueMask : mask;
}

// With bytes 0x12 0x34 and mask 0x0FF0, v is 0x1234, the masked part 0x0230 and the result 0x23.
// The shift comes from the mask even when a value mask narrows the field, so reads and writes
// agree on position.
std::uint32_t ReadBits(const std::uint8_t* p, std::uint32_t count, std::uint32_t mask,
                       std::uint32_t valueMask) {
    if (count < 1)
        return 0;
    std::uint32_t v = 0;
    for (std::uint32_t i = 0; i < count; ++i)
        v = (v << 8) | p[i];
    return (v & Limit(mask, valueMask)) >> Shift(mask);
}

// Works from the last, least significant byte back to the first. Writing 0x23 under mask 0x0FF0
// over 0xA1 0xB5 gives 0xA2 0x35, the bits outside the mask surviving. A value too wide for the
// field is cut to its low bits, not refused, and the result is still 1.
std::uint32_t WriteBits(std::uint8_t* p, std::uint32_t count, std::uint32_t mask, std::uint32_t valueMask,
                        std::uint32_t value) {
    const std::uint32_t shift = Shift(mask);
    const std::uint32_t shifted = shift >= 32 ? 0 : value << shift;
    const std::uint32_t limit = Limit(mask, valueMask);
    for (std::uint32_t n = count; n-- > 0;) {
        const std::uint32_t k = 8 * (count - 1 - n);
        const auto maskByte = static_cast<std::uint8_t>((mask >> k) & 0xFF);
        const auto valueByte = static_cast<std::uint8_t>(((shifted & limit) >> k) & 0xFF);
        p[n] = static_cast<std::uint8_t>((p[n] & ~maskByte) | valueByte);
    }
    return 1;
}

// The bits written into the bytes at offset of an image's (or a row's)
// bytes; a write that changes them while the data are shown is told.
std::uint32_t WriteBitsAt(std::uint8_t* bytes, std::size_t offset, std::uint32_t count, std::uint32_t mask,
                          std::uint32_t valueMask, std::uint32_t value) {
    std::uint32_t written = 0;
    WriteWatched(bytes, offset, count,
                 [&] { written = WriteBits(bytes + offset, count, mask, valueMask, value); });
    return written;
}

// Position 0 is the least significant bit. Only the lowest bit of the argument counts, so passing
// 2 clears the flag.
void SetBit(std::uint8_t* bytes, std::size_t offset, int position, std::uint32_t bit) {
    WriteWatched(bytes, offset, 1, [bytes, offset, position, bit] {
        std::uint8_t& byte = bytes[offset];
        byte = static_cast<std::uint8_t>((byte & ~(1u << position)) | ((bit & 1u) << position));
    });
}

} // namespace

std::uint32_t ReadRowField(const FieldDescriptor& f, const std::uint8_t* buffer, std::uint32_t stride,
                           std::uint32_t row) {
    return ReadBits(buffer + f.offset + row * stride, f.byteCount, f.mask, f.valueMask);
}

std::uint32_t WriteRowField(const FieldDescriptor& f, std::uint8_t* buffer, std::uint32_t stride,
                            std::uint32_t row, std::uint32_t value) {
    return WriteBitsAt(buffer, f.offset + row * stride, f.byteCount, f.mask, f.valueMask, value);
}

// Rows run on linearly and may cross block borders. Block 82, offset 16, stride 32, row 2 gives
// 4096 + 41984 + 16 + 64 = 46160.
std::uint32_t ImageFieldOffset(const ImageFieldDescriptor& f, std::uint32_t stride, std::uint32_t row) {
    return kFlashAreaStart + kFlashBlockSize * f.block + f.offset + row * stride;
}

// Eight 64-byte records fill a block: channel 10 starts at 640, which is one block on and 128
// bytes in.
std::uint32_t ChannelFieldOffset(const ImageFieldDescriptor& f, std::uint32_t channel) {
    const std::uint32_t record = kFlashChannelStride * channel;
    return kFlashAreaStart + kFlashBlockSize * (f.block + record / kFlashBlockSize) +
           record % kFlashBlockSize + f.offset;
}

std::uint32_t ReadImageField(const ImageFieldDescriptor& f, const std::uint8_t* image, std::uint32_t stride,
                             std::uint32_t row) {
    return ReadBits(image + ImageFieldOffset(f, stride, row), f.byteCount, f.mask, f.valueMask);
}

std::uint32_t WriteImageField(const ImageFieldDescriptor& f, std::uint8_t* image, std::uint32_t stride,
                              std::uint32_t row, std::uint32_t value) {
    return WriteBitsAt(image, ImageFieldOffset(f, stride, row), f.byteCount, f.mask, f.valueMask, value);
}

std::uint32_t ReadChannelField(const ImageFieldDescriptor& f, const std::uint8_t* image,
                               std::uint32_t channel) {
    return ReadBits(image + ChannelFieldOffset(f, channel), f.byteCount, f.mask, f.valueMask);
}

std::uint32_t WriteChannelField(const ImageFieldDescriptor& f, std::uint8_t* image, std::uint32_t channel,
                                std::uint32_t value) {
    return WriteBitsAt(image, ChannelFieldOffset(f, channel), f.byteCount, f.mask, f.valueMask, value);
}

// Channel 10 lands in the second byte of the block at bit 5, because the order within a byte is
// reversed.
std::uint32_t SetFlashChannelFlag(std::uint8_t* image, std::uint32_t channel, std::uint32_t bit) {
    SetBit(image, kFlashAreaStart + kFlashBlockSize * kChannelFlagBlock + channel / 8,
           7 - static_cast<int>(channel % 8), bit);
    return 1;
}

// Member 10 is bit 2 of byte 1825; GetLtrGroupZoneBit must use the same order.
std::uint32_t SetLtrGroupZoneBit(std::uint8_t* image, std::uint32_t member, std::uint32_t bit) {
    SetBit(image, kLtrGroupZoneOffset + member / 8, static_cast<int>(member % 8), bit);
    return 1;
}

std::uint32_t GetLtrGroupZoneBit(const std::uint8_t* image, std::uint32_t member) {
    return (image[kLtrGroupZoneOffset + member / 8] >> (member % 8)) & 1u;
}

std::string ReadTagBytes(const std::uint8_t* field) {
    // The spare zeroed byte keeps the copied text terminated even when all 8 bytes are in use.
    std::uint8_t buffer[kTagLength + 1] = {};
    const std::uint8_t* erased = std::find(field, field + kTagLength, kErasedTagByte);
    std::copy(field, erased, buffer);
    const auto length = static_cast<int>(erased - field);
    return PadTagText(QVTagString::FromRadioBytes(length, buffer).GetText());
}

std::uint32_t WriteTagBytes(std::uint8_t* field, const std::string& text) {
    // Both sides are compared padded, so blank text on an erased field matches and its 0xFF bytes
    // are not replaced by coded blanks.
    if (ReadTagBytes(field) == PadTagText(text))
        return 1;
    QVTagString tag(PadTagText(text), static_cast<int>(kTagLength));
    std::uint8_t buffer[kTagLength] = {};
    std::memcpy(buffer, tag.radioBytes.data(), kTagLength);
    std::memcpy(field, buffer, kTagLength);
    return 1;
}

std::uint32_t AcceptFieldValue(RadioDataImage*, std::uint32_t) {
    return 1;
}

std::string MakeEmptyText() {
    return {};
}
