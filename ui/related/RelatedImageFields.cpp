/*
 * Two ways to read one row of a direct field, with or without the getter's range rule, share one
 * test that the field has the row and the image holds its block. A refused row gives nullopt
 * before any image byte is read; the image pointer itself must not be null.
 */
#include "ui/related/RelatedImageFields.h"

#include "data/types/DataTypeRegistry.h"

namespace {

// A row the field has, in a block the data hold: a blank has no value to show.
bool HasRow(const DirectField& field, const RadioDataImage* image, int row, int inner) {
    // Below-zero numbers are refused before the casts, since -1 would become 4294967295. The
    // offset is worked out only for a row and inner row that passed.
    return row >= 0 && static_cast<std::uint32_t>(row) < field.rows && inner >= 0 &&
           static_cast<std::uint32_t>(inner) < field.innerRows &&
           image->Holds(DataTypeAtImageOffset(
               field.OffsetOf(static_cast<std::uint32_t>(row), static_cast<std::uint32_t>(inner))));
}

} // namespace

std::optional<std::uint32_t> GetFieldRow(const DirectField& field, const RadioDataImage* image, int row,
                                         int inner) {
    if (!HasRow(field, image, row, inner))
        return std::nullopt;
    return GetDirectField(field, image->bytes, static_cast<std::uint32_t>(row),
                          static_cast<std::uint32_t>(inner));
}

std::optional<std::uint32_t> ReadFieldRow(const DirectField& field, const RadioDataImage* image, int row,
                                          int inner) {
    if (!HasRow(field, image, row, inner))
        return std::nullopt;
    return ReadStoredField(field, image->bytes, static_cast<std::uint32_t>(row),
                           static_cast<std::uint32_t>(inner));
}
