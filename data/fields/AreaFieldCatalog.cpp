/*
 * Defines the area-field accessors and lists the same rows in a vector, by including one table
 * list under two sets of macros. The accessor pass must come first, because the list entries name
 * its constants and getters.
 */
#include "data/fields/AreaFieldCatalog.h"

#include "data/fields/AreaFieldMacros.h"

// First the accessors themselves, then the same rows once more as a list.
#include "data/fields/AllAreaFields.inc"

#undef HS_AREA_FIELD
#undef HS_AREA_FIELD_GET
#undef HS_AREA_FIELD_SET
#undef HS_AREA_FIELD_ROW
#undef HS_AREA_FIELD_ROW_GET
#undef HS_AREA_FIELD_ROW_SET
#undef HS_AREA_TABLE
#define HS_AREA_FIELD(Name, row) {#Name, kArea_##Name, &Get##Name},
#define HS_AREA_FIELD_GET(Name, row) {#Name, kArea_##Name, &Get##Name},
#define HS_AREA_FIELD_SET(Name, row) {#Name, kArea_##Name},
// No getter here: a row getter also takes an index, so it does not fit the get pointer.
#define HS_AREA_FIELD_ROW(Name, row) {#Name, kArea_##Name},
#define HS_AREA_FIELD_ROW_GET(Name, row) {#Name, kArea_##Name},
#define HS_AREA_FIELD_ROW_SET(Name, row) {#Name, kArea_##Name},
#define HS_AREA_TABLE(Name, row) {#Name, kArea_##Name},

const std::vector<NamedAreaField>& AllAreaFields() {
    static const std::vector<NamedAreaField> fields = {
#include "data/fields/AllAreaFields.inc"
    };
    return fields;
}
