#pragma once
// Turns the rows of a field table into named accessor pairs. A table file
// (data/fields/<subject>/<Group>.inc, no include guard) lists its rows as
//   HS_FIELD(Name, row)       GetName(image)        / SetName(image, value)
//   HS_FIELD_ROW(Name, row)   GetName(image, n)     / SetName(image, n, value)
//   HS_FIELD_ROW2(Name, row)  GetName(image, n, k)  / SetName(image, n, k, value)
// where row is a DirectField expression (see DirectField.h), and a header
// data/fields/<subject>/<Group>Fields.h includes this file and then its table. A field that
// has only one of the two accessors uses the _GET or _SET form of the same
// macro (HS_FIELD_GET, HS_FIELD_ROW_SET, ...), so no accessor exists that
// the field does not have. Every table is also listed in
// data/fields/AllFields.inc, so a test can check each row against the
// data-type registry.
#include "data/fields/DirectField.h"
#include "data/image/RadioDataImage.h"

#define HS_FIELD_ROW_CONSTANT(Name, row) inline constexpr DirectField kField_##Name = (row);

#define HS_FIELD_GETTER(Name)                                                                                \
    inline std::uint32_t Get##Name(const RadioDataImage* image) {                                            \
        return GetDirectField(kField_##Name, image->bytes);                                                  \
    }
#define HS_FIELD_SETTER(Name)                                                                                \
    inline int Set##Name(RadioDataImage* image, std::uint32_t value) {                                       \
        return SetDirectField(kField_##Name, image->bytes, value);                                           \
    }
#define HS_FIELD_ROW_GETTER(Name)                                                                            \
    inline std::uint32_t Get##Name(const RadioDataImage* image, int n) {                                     \
        return GetDirectField(kField_##Name, image->bytes, static_cast<std::uint32_t>(n));                   \
    }
#define HS_FIELD_ROW_SETTER(Name)                                                                            \
    inline int Set##Name(RadioDataImage* image, int n, std::uint32_t value) {                                \
        return SetDirectField(kField_##Name, image->bytes, value, static_cast<std::uint32_t>(n));            \
    }
#define HS_FIELD_ROW2_GETTER(Name)                                                                           \
    inline std::uint32_t Get##Name(const RadioDataImage* image, int n, int k) {                              \
        return GetDirectField(kField_##Name, image->bytes, static_cast<std::uint32_t>(n),                    \
                              static_cast<std::uint32_t>(k));                                                \
    }
#define HS_FIELD_ROW2_SETTER(Name)                                                                           \
    inline int Set##Name(RadioDataImage* image, int n, int k, std::uint32_t value) {                         \
        return SetDirectField(kField_##Name, image->bytes, value, static_cast<std::uint32_t>(n),             \
                              static_cast<std::uint32_t>(k));                                                \
    }

#define HS_FIELD(Name, row) HS_FIELD_ROW_CONSTANT(Name, row) HS_FIELD_GETTER(Name) HS_FIELD_SETTER(Name)
#define HS_FIELD_GET(Name, row) HS_FIELD_ROW_CONSTANT(Name, row) HS_FIELD_GETTER(Name)
#define HS_FIELD_SET(Name, row) HS_FIELD_ROW_CONSTANT(Name, row) HS_FIELD_SETTER(Name)

#define HS_FIELD_ROW(Name, row)                                                                              \
    HS_FIELD_ROW_CONSTANT(Name, row) HS_FIELD_ROW_GETTER(Name) HS_FIELD_ROW_SETTER(Name)
#define HS_FIELD_ROW_GET(Name, row) HS_FIELD_ROW_CONSTANT(Name, row) HS_FIELD_ROW_GETTER(Name)
#define HS_FIELD_ROW_SET(Name, row) HS_FIELD_ROW_CONSTANT(Name, row) HS_FIELD_ROW_SETTER(Name)

#define HS_FIELD_ROW2(Name, row)                                                                             \
    HS_FIELD_ROW_CONSTANT(Name, row) HS_FIELD_ROW2_GETTER(Name) HS_FIELD_ROW2_SETTER(Name)
#define HS_FIELD_ROW2_GET(Name, row) HS_FIELD_ROW_CONSTANT(Name, row) HS_FIELD_ROW2_GETTER(Name)
#define HS_FIELD_ROW2_SET(Name, row) HS_FIELD_ROW_CONSTANT(Name, row) HS_FIELD_ROW2_SETTER(Name)
