#pragma once
// Turns the rows of a field table into named accessor pairs. A table file
// (data/fields/<Group>.inc, no include guard) lists its rows as
//   HS_FIELD(Name, row)       GetName(image)        / SetName(image, value)
//   HS_FIELD_ROW(Name, row)   GetName(image, n)     / SetName(image, n, value)
//   HS_FIELD_ROW2(Name, row)  GetName(image, n, k)  / SetName(image, n, k, value)
// where row is a DirectField expression (see DirectField.h), and a header
// data/<Group>Fields.h includes this file and then its table. Every table
// is also listed in data/fields/AllFields.inc, so a test can check each row
// against the data-type registry.
#include "data/DirectField.h"
#include "data/RadioDataImage.h"

#define HS_FIELD(Name, row)                                                                                  \
    inline constexpr DirectField kField_##Name = (row);                                                      \
    inline std::uint32_t Get##Name(const RadioDataImage* image) {                                            \
        return GetDirectField(kField_##Name, image->bytes);                                                  \
    }                                                                                                        \
    inline int Set##Name(RadioDataImage* image, std::uint32_t value) {                                       \
        return SetDirectField(kField_##Name, image->bytes, value);                                           \
    }

#define HS_FIELD_ROW(Name, row)                                                                              \
    inline constexpr DirectField kField_##Name = (row);                                                      \
    inline std::uint32_t Get##Name(const RadioDataImage* image, int n) {                                     \
        return GetDirectField(kField_##Name, image->bytes, static_cast<std::uint32_t>(n));                   \
    }                                                                                                        \
    inline int Set##Name(RadioDataImage* image, int n, std::uint32_t value) {                                \
        return SetDirectField(kField_##Name, image->bytes, value, static_cast<std::uint32_t>(n));            \
    }

#define HS_FIELD_ROW2(Name, row)                                                                             \
    inline constexpr DirectField kField_##Name = (row);                                                      \
    inline std::uint32_t Get##Name(const RadioDataImage* image, int n, int k) {                              \
        return GetDirectField(kField_##Name, image->bytes, static_cast<std::uint32_t>(n),                    \
                              static_cast<std::uint32_t>(k));                                                \
    }                                                                                                        \
    inline int Set##Name(RadioDataImage* image, int n, int k, std::uint32_t value) {                         \
        return SetDirectField(kField_##Name, image->bytes, value, static_cast<std::uint32_t>(n),             \
                              static_cast<std::uint32_t>(k));                                                \
    }
