/*
 * Tests whether image bytes are all 0xFF. Each public function works out an offset and a byte
 * count and leaves the comparison to AllErased. The bytes are read directly, since GetDirectField
 * could put a default in place of what is stored.
 */
#include "data/fields/ErasedFieldValue.h"

#include "data/fields/GetterFields.h"

namespace {

constexpr std::uint8_t kErased = 0xFF;

// A count of 0 gives true.
bool AllErased(const std::uint8_t* bytes, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i)
        if (bytes[i] != kErased)
            return false;
    return true;
}

} // namespace

bool IsErasedFieldValue(FieldValueGetter get, const RadioDataImage* image) {
    const GetterField* field = FindGetterField(get);
    // The null test must come first, as the later terms use the field found.
    return field != nullptr && field->wholeBytes && AllErased(image->bytes + field->offset, field->byteCount);
}

bool IsErasedDirectField(const DirectField& field, const RadioDataImage* image, std::uint32_t row,
                         std::uint32_t inner) {
    return FillsItsBytes(field) && AllErased(image->bytes + field.OffsetOf(row, inner), field.ByteCount());
}

bool IsErasedAreaField(const AreaField& field, const RadioDataImage* image, std::uint32_t row) {
    return FillsItsBytes(field) && AllErased(image->bytes + field.ImageOffset(row), field.byteCount);
}

bool IsErasedFieldBytes(const DirectField& field, const RadioDataImage* image, std::uint32_t row,
                        std::uint32_t inner) {
    // For bits 4-5 the whole byte is tested, so the other six bits must be set too.
    return AllErased(image->bytes + field.OffsetOf(row, inner), field.ByteCount());
}

bool IsErasedRecord(const RadioDataImage* image, std::uint32_t offset, std::uint32_t size) {
    return AllErased(image->bytes + offset, size);
}
