/*
 * Picks the scan display choices that fit a row and copies them from one shared table into the
 * caller's.
 */
#include "ui/options/ScanDisplayOptions.h"

#include "data/fields/settings/RadioInfoFields.h"

#include <initializer_list>

namespace {

constexpr int kOutRows = 4;

// Takes positions in the shared table, not keys, since keys 0 and 1 occur twice there. A longer
// out keeps its size, with old rows left after the end row.
void CopyRows(OptionTable* out, std::initializer_list<int> rows) {
    if (out->size() < kOutRows)
        out->resize(kOutRows);
    std::size_t at = 0;
    for (const int row : rows)
        (*out)[at++] = ScanDisplayOptionRows()[static_cast<std::size_t>(row)];
    (*out)[at].key = kOptionEnd;
    (*out)[at].label.clear();
}

} // namespace

OptionTable& ScanDisplayOptionRows() {
    static OptionTable rows = MakeOptionTable(
        {{0, "- SCAN -"}, {1, "Revert CH"}, {2, "Group TAG"}, {0, "GRP SCAN"}, {1, "Revert CH"}});
    return rows;
}

void BuildScanDisplayOptions(OptionTable* out, const RadioDataImage* image, int row, int rowCount) {
    // Tested first, so the group scan row gets its two choices whatever the group count.
    if (row == rowCount)
        CopyRows(out, {3, 4});
    else if (GetRadioInfoMaxGroup(image) == 1)
        CopyRows(out, {0, 1});
    else
        CopyRows(out, {0, 1, 2});
}
