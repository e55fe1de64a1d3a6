#pragma once
// A descriptor accessor as one constant row: a field of the byte area (image
// bytes 0-4095) or of the radio-flash area (512-byte blocks from byte 4096).
// Field tables declare rows with the builders below, e.g.
//   ByteArea(519)
//   ByteArea(140).ValueMask(0x1F).Rows(24, 17)
//   Flash(1, 200).Bits(4, 5)
//   Flash(82, 4).U16().Rows(32, 8)
// and the accessor macros (AreaFieldMacros.h) turn each row into its named
// Get/Set pair.
//
// Contract: no range. The getter returns the field's bits; the setter writes
// the bits within the field (the rest of the value is dropped) and returns 1.
// A 16-bit or 32-bit field is one one-byte field per byte, the low byte at
// the lowest offset; a row offset may run on past its block into the next.
#include "data/fields/FieldDescriptor.h"

#include <cstdint>

enum class FieldArea : std::uint8_t { Bytes, Flash };

struct AreaField {
    FieldArea area = FieldArea::Bytes;
    std::uint32_t block = 0;     // flash block (flash area only)
    std::uint32_t offset = 0;    // from the byte area's start, or from the block's start
    std::uint32_t byteCount = 1; // 1, or 2 and 4 for values put together low byte first
    std::uint32_t mask = 0xFF;   // of a one-byte field
    std::uint32_t valueMask = 0; // 0, or the part of the mask that carries the value
    std::uint32_t stride = 0, rows = 1;

    constexpr AreaField Bits(int low, int high) const {
        AreaField f = *this;
        f.mask = ((1u << (high - low + 1)) - 1) << low;
        return f;
    }
    constexpr AreaField Bit(int bit) const { return Bits(bit, bit); }
    constexpr AreaField U16() const {
        AreaField f = *this;
        f.byteCount = 2;
        return f;
    }
    constexpr AreaField U32() const {
        AreaField f = *this;
        f.byteCount = 4;
        return f;
    }
    constexpr AreaField ValueMask(std::uint32_t bits) const {
        AreaField f = *this;
        f.valueMask = bits;
        return f;
    }
    constexpr AreaField Rows(std::uint32_t rowStride, std::uint32_t count) const {
        AreaField f = *this;
        f.stride = rowStride;
        f.rows = count;
        return f;
    }

    // The engine descriptors of byte i of the field (0 the lowest).
    constexpr FieldDescriptor ByteDescriptor(std::uint32_t i) const {
        return {offset + i, 1, byteCount == 1 ? mask : 0xFF, byteCount == 1 ? valueMask : 0};
    }
    constexpr ImageFieldDescriptor FlashDescriptor(std::uint32_t i) const {
        return {block, offset + i, 1, byteCount == 1 ? mask : 0xFF, byteCount == 1 ? valueMask : 0};
    }
    // Image offset of the field's first byte in a row.
    constexpr std::uint32_t ImageOffset(std::uint32_t row) const {
        const std::uint32_t start = area == FieldArea::Flash ? kFlashAreaStart + kFlashBlockSize * block : 0;
        return start + offset + row * stride;
    }
};

constexpr AreaField ByteArea(std::uint32_t offset) {
    AreaField f;
    f.offset = offset;
    return f;
}
constexpr AreaField Flash(std::uint32_t block, std::uint32_t offset) {
    AreaField f;
    f.area = FieldArea::Flash;
    f.block = block;
    f.offset = offset;
    return f;
}

std::uint32_t ReadAreaField(const AreaField& field, const RadioDataImage* image, std::uint32_t row = 0);
int WriteAreaField(const AreaField& field, RadioDataImage* image, std::uint32_t value, std::uint32_t row = 0);
