#pragma once
// The value lists of the 2-tone system list and the profile sections under
// which the three 2-tone lists keep their column widths. Each table is built
// once, at start-up (BuildTwoToneSystemTables), and lives as long as the
// program; the list translates them in place.
#include "share/tables/OptionItem.h"

// k "Enc Code-<k+1>": the encode entry a system calls, for entries 1-8.
OptionTable& TwoToneSystemCallCodeOptions();
// Half seconds: 0 "Endless", then 2n "n sec" for n = 1-60.
OptionTable& TwoToneSystemAutoResetTimeOptions();
// 0 "-----", 3 "Both", 1 "Open", 2 "Close".
OptionTable& TwoToneSystemMoniSwOptions();
// 1 "Open", 2 "Close".
OptionTable& TwoToneSystemChSwOptions();
// The text of a period of 0 ("------") and the unit of every other ("sec").
OptionTable& TwoToneSystemTonePeriodOptions();

// {1 "Tone2_System"}, {2 "Tone2_Encode"}, {3 "Tone2_Decode"}: looked up only
// with those keys, so it has no end row.
OptionTable& TwoToneListProfileSections();

void BuildTwoToneSystemTables();
