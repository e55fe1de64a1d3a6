#include "data/fields/ErasedFieldValue.h"

#include "data/fields/AreaFieldCatalog.h"
#include "data/fields/DirectFieldCatalog.h"

#include <map>

namespace {

constexpr std::uint8_t kErased = 0xFF;

bool IsWholeBytes(const DirectField& field) {
    return field.width == FieldWidth::Byte || field.width == FieldWidth::Word ||
           field.width == FieldWidth::Dword;
}

bool IsWholeBytes(const AreaField& field) {
    return field.byteCount > 1 || (field.mask == 0xFF && field.valueMask == 0);
}

bool AllErased(const std::uint8_t* bytes, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i)
        if (bytes[i] != kErased)
            return false;
    return true;
}

// Which bytes each getter of a whole-byte field reads: image offset and count.
using ByteSpan = std::pair<std::uint32_t, std::uint32_t>;

const std::map<FieldValueGetter, ByteSpan>& GetterBytes() {
    static const std::map<FieldValueGetter, ByteSpan> bytes = [] {
        std::map<FieldValueGetter, ByteSpan> all;
        for (const NamedDirectField& named : AllDirectFields())
            if (named.get != nullptr && IsWholeBytes(named.field))
                all[named.get] = {named.field.offset, named.field.ByteCount()};
        for (const NamedAreaField& named : AllAreaFields())
            if (named.get != nullptr && IsWholeBytes(named.field))
                all[named.get] = {named.field.ImageOffset(0), named.field.byteCount};
        return all;
    }();
    return bytes;
}

} // namespace

bool IsErasedFieldValue(FieldValueGetter get, const RadioDataImage* image) {
    const auto found = GetterBytes().find(get);
    return found != GetterBytes().end() &&
           AllErased(image->bytes + found->second.first, found->second.second);
}

bool IsErasedDirectField(const DirectField& field, const RadioDataImage* image, std::uint32_t row,
                         std::uint32_t inner) {
    return IsWholeBytes(field) && AllErased(image->bytes + field.OffsetOf(row, inner), field.ByteCount());
}

bool IsErasedAreaField(const AreaField& field, const RadioDataImage* image, std::uint32_t row) {
    return IsWholeBytes(field) && AllErased(image->bytes + field.ImageOffset(row), field.byteCount);
}

bool IsErasedFieldBytes(const DirectField& field, const RadioDataImage* image, std::uint32_t row,
                        std::uint32_t inner) {
    return AllErased(image->bytes + field.OffsetOf(row, inner), field.ByteCount());
}

bool IsErasedRecord(const RadioDataImage* image, std::uint32_t offset, std::uint32_t size) {
    return AllErased(image->bytes + offset, size);
}
