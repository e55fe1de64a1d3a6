#pragma once
// The value lists of the Direct CH dialog. The four group combos take the
// group names from DirectChZoneNameTable, which the dialog fills from the
// image each time it opens: an LTR group (status 1) is named "System05",
// any other "Group05". The channel-label table is handed to the group
// combos as their channel table and never shown.
#include "data/image/RadioDataImage.h"
#include "share/tables/OptionItem.h"

// Keys 0-31, "Group01" ... "Group32".
OptionTable& DirectChGroupNameTable();
// Keys 0-31, "System01" ... "System32".
OptionTable& DirectChSystemNameTable();
// 33 rows: row n names group n once filled, the last row is the end row.
OptionTable& DirectChZoneNameTable();
// Keys 0-31, every label "CH".
OptionTable& DirectChChannelLabelTable();

// Row n of the zone-name table becomes a copy of row n of the system names
// when group n's status byte is 1, else of row n of the group names; both
// tables hold 32 rows before their end row.
void FillDirectChZoneNameTable(const RadioDataImage* image, const OptionItem* groupNames,
                               const OptionItem* systemNames);
