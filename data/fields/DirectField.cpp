/*
 * Moves field values between table rows and image bytes. GetDirectField and SetDirectField apply
 * the ranges and defaults, while ReadStoredField and WriteStoredField handle the raw bits. Reads
 * are noted with EditReads and writes go through WriteWatched, so code that touched the bytes
 * directly would bypass both.
 */
#include "data/fields/DirectField.h"

#include "data/image/EditReads.h"

std::uint32_t ReadStoredField(const DirectField& f, const std::uint8_t* image, std::uint32_t row,
                              std::uint32_t inner) {
    EditReads::NoteBytes(image, f.OffsetOf(row, inner));
    const std::uint8_t* p = image + f.OffsetOf(row, inner);
    switch (f.width) {
    case FieldWidth::Byte:
        return p[0];
    case FieldWidth::Word:
        // Joining single bytes keeps the result independent of the host's byte order and of the
        // offset's alignment.
        return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8;
    case FieldWidth::Dword:
        return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
               static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    case FieldWidth::Bits:
        // For bit groups WidthMax doubles as the mask: bits 4-5 give 3, so byte 0xA0 reads as 2.
        return (p[0] >> f.bitLow) & f.WidthMax();
    case FieldWidth::WordBits:
        return ((static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8) >> f.bitLow) &
               f.WidthMax();
    }
    return 0;
}

namespace {

void WriteBytes(const DirectField& f, std::uint8_t* p, std::uint32_t value) {
    switch (f.width) {
    // Each wider case stores only its upper bytes and falls through for the rest, so the order of
    // these cases matters.
    case FieldWidth::Dword:
        p[3] = static_cast<std::uint8_t>(value >> 24);
        p[2] = static_cast<std::uint8_t>(value >> 16);
        [[fallthrough]];
    case FieldWidth::Word:
        p[1] = static_cast<std::uint8_t>(value >> 8);
        [[fallthrough]];
    case FieldWidth::Byte:
        p[0] = static_cast<std::uint8_t>(value);
        return;
    case FieldWidth::Bits: {
        // Writing 2 to bits 4-5 of 0x8F uses mask 0x30 and gives 0xAF; value bits beyond the group
        // are dropped.
        const std::uint32_t mask = f.WidthMax() << f.bitLow;
        p[0] = static_cast<std::uint8_t>((p[0] & ~mask) | ((value << f.bitLow) & mask));
        return;
    }
    case FieldWidth::WordBits: {
        const std::uint32_t mask = f.WidthMax() << f.bitLow;
        // A group may cross the byte boundary, so the whole word is rebuilt and both bytes are
        // stored.
        const std::uint32_t word = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8;
        const std::uint32_t stored = (word & ~mask) | ((value << f.bitLow) & mask);
        p[0] = static_cast<std::uint8_t>(stored);
        p[1] = static_cast<std::uint8_t>(stored >> 8);
        return;
    }
    }
}

// Must agree with the number of bytes WriteBytes stores, as WriteWatched is told this count.
std::size_t WidthBytes(FieldWidth width) {
    switch (width) {
    case FieldWidth::Byte:
    case FieldWidth::Bits:
        return 1;
    case FieldWidth::Word:
    case FieldWidth::WordBits:
        return 2;
    case FieldWidth::Dword:
        return 4;
    }
    return 4;
}

} // namespace

// A write is judged by the bytes it changes; the bits of a byte it keeps
// carry nothing elsewhere, so it is no read.
void WriteStoredField(const DirectField& f, std::uint8_t* image, std::uint32_t value, std::uint32_t row,
                      std::uint32_t inner) {
    const std::size_t offset = f.OffsetOf(row, inner);
    // The lambda holds f by reference, so it must run before this function returns.
    WriteWatched(image, offset, WidthBytes(f.width),
                 [&f, image, offset, value] { WriteBytes(f, image + offset, value); });
}

std::uint32_t GetDirectField(const DirectField& f, const std::uint8_t* image, std::uint32_t row,
                             std::uint32_t inner) {
    const std::uint32_t stored = ReadStoredField(f, image, row, inner);
    // The default may lie outside the range: with Range(0, 19).Default(255), a stored 200 reads as
    // 255.
    return (stored >= f.getMin && stored <= f.getMax) ? stored : f.getDefault;
}

int SetDirectField(const DirectField& f, std::uint8_t* image, std::uint32_t value, std::uint32_t row,
                   std::uint32_t inner) {
    const bool inRange = value >= f.setMin && value <= f.setMax;
    // A rejected value still changes the image: with that same row, setting 25 stores 255 and
    // returns 0.
    WriteStoredField(f, image, inRange ? value : f.setDefault, row, inner);
    return inRange ? 1 : 0;
}
