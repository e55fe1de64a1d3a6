#pragma once
// Option tables of the channel information page that other channel screens
// share. Every key is the value stored in the field the reading combo or
// popup edits.
#include "share/tables/OptionItem.h"

// Byte 22: 255 "CurrentGrp", then "Group-1" to "Group-32" (keys 0-31). A
// screen offers the first (Max Group + 1) rows.
OptionTable& ScanGroupOptions();
constexpr int kScanGroupCurrent = 255;
