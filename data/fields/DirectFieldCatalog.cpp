/*
 * Defines the direct-field accessors and then gathers the same rows into a vector, including
 * AllFields.inc once for each purpose. Between the two passes the macros are redefined to yield
 * list entries, which rely on the constants and getters from the first pass.
 */
#include "data/fields/DirectFieldCatalog.h"

#include "data/fields/DirectFieldMacros.h"

// First the accessors themselves, then the same rows once more as a list.
#include "data/fields/AllFields.inc"

#undef HS_FIELD
#undef HS_FIELD_GET
#undef HS_FIELD_SET
#undef HS_FIELD_ROW
#undef HS_FIELD_ROW_GET
#undef HS_FIELD_ROW_SET
#undef HS_FIELD_ROW2
#undef HS_FIELD_ROW2_GET
#undef HS_FIELD_ROW2_SET
#define HS_FIELD(Name, row) {#Name, kField_##Name, &Get##Name},
#define HS_FIELD_GET(Name, row) {#Name, kField_##Name, &Get##Name},
#define HS_FIELD_SET(Name, row) {#Name, kField_##Name},
// Row getters need one or two indexes, so get stays null for these forms.
#define HS_FIELD_ROW(Name, row) {#Name, kField_##Name},
#define HS_FIELD_ROW_GET(Name, row) {#Name, kField_##Name},
#define HS_FIELD_ROW_SET(Name, row) {#Name, kField_##Name},
#define HS_FIELD_ROW2(Name, row) {#Name, kField_##Name},
#define HS_FIELD_ROW2_GET(Name, row) {#Name, kField_##Name},
#define HS_FIELD_ROW2_SET(Name, row) {#Name, kField_##Name},

// The vector is built on the first call and shared by later ones.
const std::vector<NamedDirectField>& AllDirectFields() {
    static const std::vector<NamedDirectField> fields = {
#include "data/fields/AllFields.inc"
    };
    return fields;
}
