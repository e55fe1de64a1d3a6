/*
 * Finds a control's format row; the first match counts, and the result points into the caller's
 * table.
 */
#include "ui/edits/HEditFormat.h"

const HEditFormat* FindEditFormat(std::span<const HEditFormat> table, int controlId) {
    for (const HEditFormat& row : table)
        if (row.controlId == controlId)
            return &row;
    return nullptr;
}
