#pragma once
// The Scan Display choices of one scan row, as the scan screens and the
// related-items pane list them: a scan row shows "- SCAN -", "Revert CH" and
// (with more than one group) "Group TAG"; the group scan row shows
// "GRP SCAN" and "Revert CH".
#include "data/image/RadioDataImage.h"
#include "share/tables/OptionItem.h"

// {0 "- SCAN -"}, {1 "Revert CH"}, {2 "Group TAG"}, {0 "GRP SCAN"}, {1 "Revert CH"} and the end row.
OptionTable& ScanDisplayOptionRows();

// Fills out with the choices of scan row row followed by an end row (key -1,
// empty label, base text left as it was); out grows to four rows when it is
// shorter. A screen of rowCount scan-list rows has its group scan row next,
// at row rowCount. The rows keep the keys, labels and base texts of
// ScanDisplayOptionRows.
void BuildScanDisplayOptions(OptionTable* out, const RadioDataImage* image, int row, int rowCount);
