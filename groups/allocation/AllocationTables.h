#pragma once
// The tables of the group allocation grid: the labels of its Allocation and
// Status rows, the texts of its check cells, the widths of its columns and
// the "No." prefix of its member rows.
#include "share/tables/OptionItem.h"

#include <string>

// {0 "Used"}, {1 "Not Used"}: the Allocation row, the Not Used bit.
OptionTable& AllocationUsedOptions();
// {0 "Conventional"}: the Status row; any other kind has no label and shows
// as one blank.
OptionTable& AllocationKindOptions();
// {0 " "}, {1 " - "}: the Group Scan and CH Announce rows by stored bit
// (the bits are stored inverted: 0 is on).
OptionTable& AllocationFlagTexts();
// {0 " - "}, {1 ""}: the SC and P2 cells of the member rows, unchecked and
// checked.
OptionTable& AllocationCheckTexts();
// A check cell's text says checked: anything but the unchecked text " - ".
bool IsAllocationCheckText(const std::string& text);

// The prefix of the member rows' captions, "No." until the screen sets the
// translated common word.
std::string& AllocationRowLabelPrefix();

// Column widths in twips: the caption column, then List No., TAG, SC, P2 and
// the gap column of each group.
constexpr int kAllocationCaptionWidth = 1400;
constexpr int kAllocationGroupColumnWidths[5] = {720, 1500, 480, 480, 0};
