#pragma once
// Turns the rows of a byte-area or flash-area table into named accessors, as
// DirectFieldMacros.h does for the direct fields:
//   HS_AREA_FIELD(Name, row)       GetName(image)     / SetName(image, value)
//   HS_AREA_FIELD_ROW(Name, row)   GetName(image, n)  / SetName(image, n, value)
// with _GET and _SET forms for a field that has only one of the two, and
//   HS_AREA_TABLE(Name, row)       only the row kArea_Name, for a table whose
//                                  accessors are written by hand.
// Every table is also listed in data/fields/AllAreaFields.inc for the row
// check.
#include "data/fields/AreaField.h"

#define HS_AREA_FIELD_CONSTANT(Name, row) inline constexpr AreaField kArea_##Name = (row);

#define HS_AREA_GETTER(Name)                                                                                 \
    inline std::uint32_t Get##Name(const RadioDataImage* image) {                                            \
        return ReadAreaField(kArea_##Name, image);                                                           \
    }
#define HS_AREA_SETTER(Name)                                                                                 \
    inline int Set##Name(RadioDataImage* image, std::uint32_t value) {                                       \
        return WriteAreaField(kArea_##Name, image, value);                                                   \
    }
#define HS_AREA_ROW_GETTER(Name)                                                                             \
    inline std::uint32_t Get##Name(const RadioDataImage* image, int n) {                                     \
        return ReadAreaField(kArea_##Name, image, static_cast<std::uint32_t>(n));                            \
    }
#define HS_AREA_ROW_SETTER(Name)                                                                             \
    inline int Set##Name(RadioDataImage* image, int n, std::uint32_t value) {                                \
        return WriteAreaField(kArea_##Name, image, value, static_cast<std::uint32_t>(n));                    \
    }

#define HS_AREA_FIELD(Name, row) HS_AREA_FIELD_CONSTANT(Name, row) HS_AREA_GETTER(Name) HS_AREA_SETTER(Name)
#define HS_AREA_FIELD_GET(Name, row) HS_AREA_FIELD_CONSTANT(Name, row) HS_AREA_GETTER(Name)
#define HS_AREA_FIELD_SET(Name, row) HS_AREA_FIELD_CONSTANT(Name, row) HS_AREA_SETTER(Name)
#define HS_AREA_FIELD_ROW(Name, row)                                                                         \
    HS_AREA_FIELD_CONSTANT(Name, row) HS_AREA_ROW_GETTER(Name) HS_AREA_ROW_SETTER(Name)
#define HS_AREA_FIELD_ROW_GET(Name, row) HS_AREA_FIELD_CONSTANT(Name, row) HS_AREA_ROW_GETTER(Name)
#define HS_AREA_FIELD_ROW_SET(Name, row) HS_AREA_FIELD_CONSTANT(Name, row) HS_AREA_ROW_SETTER(Name)
#define HS_AREA_TABLE(Name, row) HS_AREA_FIELD_CONSTANT(Name, row)
