/*
 * Counts the declared field rows at compile time: each row macro is redefined to expand to +1, and
 * each function includes a list of tables inside its return expression.
 */
#include "data/fields/ListedFieldRows.h"

// Every row macro of the tables counts one; the row itself is not looked at.
#define HS_COUNT_ROW(Name, row) +1

#define HS_FIELD HS_COUNT_ROW
#define HS_FIELD_GET HS_COUNT_ROW
#define HS_FIELD_SET HS_COUNT_ROW
#define HS_FIELD_ROW HS_COUNT_ROW
#define HS_FIELD_ROW_GET HS_COUNT_ROW
#define HS_FIELD_ROW_SET HS_COUNT_ROW
#define HS_FIELD_ROW2 HS_COUNT_ROW
#define HS_FIELD_ROW2_GET HS_COUNT_ROW
#define HS_FIELD_ROW2_SET HS_COUNT_ROW

#define HS_AREA_FIELD HS_COUNT_ROW
#define HS_AREA_FIELD_GET HS_COUNT_ROW
#define HS_AREA_FIELD_SET HS_COUNT_ROW
#define HS_AREA_FIELD_ROW HS_COUNT_ROW
#define HS_AREA_FIELD_ROW_GET HS_COUNT_ROW
#define HS_AREA_FIELD_ROW_SET HS_COUNT_ROW
#define HS_AREA_TABLE HS_COUNT_ROW

std::size_t ListedDirectFieldRows() {
    // Two rows expand to 0 +1 +1; the leading 0 keeps an empty list valid.
    return 0
#include "data/fields/AllFields.inc"
        ;
}

std::size_t ListedAreaFieldRows() {
    return 0
#include "data/fields/AllAreaFields.inc"
        ;
}
