#pragma once
// A direct accessor pair as one constant row: where the field lies, how wide
// it is, and the ranges and defaults of its getter and setter. Field tables
// declare rows with the builders below, e.g.
//   Byte(14, 120144).Range(0, 19).Default(255)
//   Bit(7, 119248, 0)
//   Word(14, 120146).Range(0, 1023).Default(0)
//   Byte(55, 126000).Rows(16, 32).Range(1, 32).Default(32)
//   WordBits(78, 197134, 0, 11).Range(0, 4095).Default(4095)
// and the accessor macros (DirectFieldMacros.h) turn each row into its named
// Get/Set pair.
//
// Contract: a getter returns the stored value when it lies in the getter's
// range (compared unsigned), else the getter's default; a setter stores an
// in-range value and returns 1, else stores its default and returns 0. Words
// are little-endian. Bit groups (of a byte, or of a little-endian word)
// change only their own bits. Without an explicit range a field accepts
// every value its width can hold and stores 0 for a larger one.
#include <cstdint>

enum class FieldWidth : std::uint8_t { Byte, Word, Dword, Bits, WordBits };

struct DirectField {
    std::uint16_t dataType = 0;
    std::uint32_t offset = 0; // absolute image offset of row 0
    FieldWidth width = FieldWidth::Byte;
    std::uint8_t bitLow = 0, bitHigh = 7;
    std::uint32_t stride = 0, rows = 1;           // row table: bytes per row and number of rows
    std::uint32_t innerStride = 0, innerRows = 1; // second index
    std::uint32_t getMin = 0, getMax = 0, getDefault = 0;
    std::uint32_t setMin = 0, setMax = 0, setDefault = 0;

    constexpr std::uint32_t WidthMax() const {
        switch (width) {
        case FieldWidth::Byte:
            return 0xFF;
        case FieldWidth::Word:
            return 0xFFFF;
        case FieldWidth::Dword:
            return 0xFFFFFFFF;
        case FieldWidth::Bits:
        case FieldWidth::WordBits:
            return (1u << (bitHigh - bitLow + 1)) - 1;
        }
        return 0;
    }
    constexpr std::uint32_t ByteCount() const {
        switch (width) {
        case FieldWidth::Word:
        case FieldWidth::WordBits:
            return 2;
        case FieldWidth::Dword:
            return 4;
        default:
            return 1;
        }
    }

    constexpr DirectField Range(std::uint32_t min, std::uint32_t max) const {
        return GetRange(min, max).SetRange(min, max);
    }
    constexpr DirectField Default(std::uint32_t value) const { return GetDefault(value).SetDefault(value); }
    constexpr DirectField GetRange(std::uint32_t min, std::uint32_t max) const {
        DirectField f = *this;
        f.getMin = min;
        f.getMax = max;
        return f;
    }
    constexpr DirectField SetRange(std::uint32_t min, std::uint32_t max) const {
        DirectField f = *this;
        f.setMin = min;
        f.setMax = max;
        return f;
    }
    constexpr DirectField GetDefault(std::uint32_t value) const {
        DirectField f = *this;
        f.getDefault = value;
        return f;
    }
    constexpr DirectField SetDefault(std::uint32_t value) const {
        DirectField f = *this;
        f.setDefault = value;
        return f;
    }
    constexpr DirectField Rows(std::uint32_t rowStride, std::uint32_t count) const {
        DirectField f = *this;
        f.stride = rowStride;
        f.rows = count;
        return f;
    }
    constexpr DirectField Inner(std::uint32_t rowStride, std::uint32_t count) const {
        DirectField f = *this;
        f.innerStride = rowStride;
        f.innerRows = count;
        return f;
    }

    constexpr std::uint32_t OffsetOf(std::uint32_t row, std::uint32_t inner) const {
        return offset + row * stride + inner * innerStride;
    }
};

constexpr DirectField MakeDirectField(std::uint16_t dataType, std::uint32_t offset, FieldWidth width, int low,
                                      int high) {
    DirectField f;
    f.dataType = dataType;
    f.offset = offset;
    f.width = width;
    f.bitLow = static_cast<std::uint8_t>(low);
    f.bitHigh = static_cast<std::uint8_t>(high);
    f.getMax = f.setMax = f.WidthMax();
    return f;
}

constexpr DirectField Byte(std::uint16_t dataType, std::uint32_t offset) {
    return MakeDirectField(dataType, offset, FieldWidth::Byte, 0, 7);
}
constexpr DirectField Word(std::uint16_t dataType, std::uint32_t offset) {
    return MakeDirectField(dataType, offset, FieldWidth::Word, 0, 15);
}
constexpr DirectField Dword(std::uint16_t dataType, std::uint32_t offset) {
    return MakeDirectField(dataType, offset, FieldWidth::Dword, 0, 31);
}
constexpr DirectField Bits(std::uint16_t dataType, std::uint32_t offset, int low, int high) {
    return MakeDirectField(dataType, offset, FieldWidth::Bits, low, high);
}
// Bits low..high (0-15) of the little-endian word at offset.
constexpr DirectField WordBits(std::uint16_t dataType, std::uint32_t offset, int low, int high) {
    return MakeDirectField(dataType, offset, FieldWidth::WordBits, low, high);
}
constexpr DirectField Bit(std::uint16_t dataType, std::uint32_t offset, int bit) {
    return Bits(dataType, offset, bit, bit);
}

// The stored value, unchecked.
std::uint32_t ReadStoredField(const DirectField& field, const std::uint8_t* image, std::uint32_t row = 0,
                              std::uint32_t inner = 0);
void WriteStoredField(const DirectField& field, std::uint8_t* image, std::uint32_t value,
                      std::uint32_t row = 0, std::uint32_t inner = 0);
// The get/set contract.
std::uint32_t GetDirectField(const DirectField& field, const std::uint8_t* image, std::uint32_t row = 0,
                             std::uint32_t inner = 0);
int SetDirectField(const DirectField& field, std::uint8_t* image, std::uint32_t value, std::uint32_t row = 0,
                   std::uint32_t inner = 0);
