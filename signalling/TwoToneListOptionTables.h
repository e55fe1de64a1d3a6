#pragma once
// The value lists of the 2-tone encode and decode lists. Each table is built
// once, at start-up (BuildTwoToneListTables), and lives as long as the
// program; a list translates them in place. The tone tables keep their
// digit labels: a list shows and reads tones as the frequencies of its own
// image's code table, never by relabelling the shared table.
#include "share/tables/OptionItem.h"

#include <string>

// 255 "-", then k with the upper-case hexadecimal digit of k for codes 0-15.
OptionTable& TwoToneEncodeToneOptions();
OptionTable& TwoToneDecodeToneOptions();
// 0 "-----", 1 "OFF", 2 "Blink", 3 "ON".
OptionTable& TwoToneDecodeCallDisplayOptions();
// 0 "-----", 1 "Close", 3 "Open".
OptionTable& TwoToneDecodeAfMuteOptions();
// 0 "------", 255 "OFF" (shown for mode 0 with colour 0), 1 "Lighting",
// 2-4 the flash speeds, 5 "User".
OptionTable& TwoToneDecodeLedModeOptions();
// 1 "Red", 2 "Green", 3 "Yellow".
OptionTable& TwoToneDecodeLedColorOptions();
// {0 "------"}: the colour cell where no colour applies.
OptionTable& TwoToneDecodeLedColorBlank();
// 0 "OFF", 1 "Single", 2 "Step", 3 "Repeat".
OptionTable& TwoToneDecodeAlertModeOptions();
// 0 "Endless", then n "n times" for n = 2-15.
OptionTable& TwoToneDecodeAlertRepeatOptions();
// 0 "-", then k the k-th letter "A"-"J" for k = 1-10.
OptionTable& TwoToneDecodeAlertBeepOptions();
// The repeat cell while the alert mode is not Repeat.
const std::string& TwoToneDecodeBlankText();

// The keys of the tables the lists' rules name.
enum : int {
    kTwoToneNoTone = 255,
    kTwoToneLedModeBlank = 0,
    kTwoToneLedModeOff = 255,
    kTwoToneLedModeLighting = 1,
    kTwoToneLedColorRed = 1,
    kTwoToneLedColorYellow = 3,
    kTwoToneAlertModeRepeat = 3,
    kTwoToneAlertRepeatEndless = 0,
    kTwoToneAlertBeepNone = 0,
};

void BuildTwoToneListTables();
