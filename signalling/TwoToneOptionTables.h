#pragma once
// The value lists of the 2-Tone Setting dialog and the standard paging
// frequencies its tone chooser offers. Each is built once, at start-up
// (BuildTwoToneTables), and lives as long as the program.
#include "share/tables/OptionItem.h"

// Half-width of a decode band in tenths of a percent: 5 "0.5%" .. 40 "4.0%".
OptionTable& TwoToneDecodePrecisionOptions();
// 3 "Disable", 0 "1st Tone", 1 "2nd Tone".
OptionTable& TwoToneGroupToneOptions();
// 0 "0" .. 15 "F".
OptionTable& TwoToneGroupToneCodeOptions();
// Seconds: 2, 3, 4, then every even number to 30, and 0 "Endless" last.
OptionTable& TwoToneBeepRepeatIntervalOptions();
// 255 "Normal", then 0 "0" .. 15 "15".
OptionTable& TwoToneCallBeepLevelOptions();
// 255 "Disable", then k "Enc-<k+1>" for the encode entries 1-8.
OptionTable& TwoToneCallKeyCodeOptions();

// Sixteen groups, each a header keyed -2 .. -17 ("[CORVANE-1]" ...) followed
// by its tones keyed by frequency in 0.1 Hz and labelled with the code and
// the frequency ("110 - 330.5"); never translated.
OptionTable& TwoToneStandardFrequencies();

void BuildTwoToneTables();
