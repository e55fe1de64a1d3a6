/*
 * Reads and writes fields of the byte and flash areas one byte at a time. ReadByte and WriteByte
 * pick the engine function by area, while ReadAreaField and WriteAreaField join and split wider
 * values.
 */
#include "data/fields/AreaField.h"

namespace {

std::uint32_t ReadByte(const AreaField& f, const RadioDataImage* image, std::uint32_t row, std::uint32_t i) {
    if (f.area == FieldArea::Flash)
        return ReadImageField(f.FlashDescriptor(i), image, f.stride, row);
    return ReadRowField(f.ByteDescriptor(i), image->bytes, f.stride, row);
}

void WriteByte(const AreaField& f, RadioDataImage* image, std::uint32_t row, std::uint32_t i,
               std::uint32_t value) {
    if (f.area == FieldArea::Flash)
        WriteImageField(f.FlashDescriptor(i), image, f.stride, row, value);
    else
        WriteRowField(f.ByteDescriptor(i), image->bytes, f.stride, row, value);
}

} // namespace

std::uint32_t ReadAreaField(const AreaField& f, const RadioDataImage* image, std::uint32_t row) {
    if (f.byteCount == 1)
        return ReadByte(f, image, row, 0);
    std::uint32_t value = 0;
    // Runs from the highest byte down, so stored bytes 0x34, 0x12 give 0x1234. Testing before the
    // decrement lets the unsigned index stop after 0.
    for (std::uint32_t i = f.byteCount; i-- > 0;)
        value = (value << 8) | ReadByte(f, image, row, i);
    return value;
}

int WriteAreaField(const AreaField& f, RadioDataImage* image, std::uint32_t value, std::uint32_t row) {
    // The value goes in unsplit, since only one-byte fields carry their own mask and value mask.
    if (f.byteCount == 1) {
        WriteByte(f, image, row, 0, value);
        return 1;
    }
    for (std::uint32_t i = 0; i < f.byteCount; ++i)
        WriteByte(f, image, row, i, (value >> (8 * i)) & 0xFF);
    return 1;
}
