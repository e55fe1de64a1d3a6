#pragma once
// The titles, entry numbers and lists of the two 2-tone choosers: the auto
// reset time of a 2-tone system and the 1st or 2nd tone code of an encode or
// decode entry. A chooser is opened with a kind (6 auto reset time, 7-10 the
// tone columns of the encode and decode lists), which names its title. Each
// table is built once (BuildTwoTonePopupTables) and lives as long as the
// program.
#include "share/tables/OptionItem.h"

// 6 "2-Tone Auto Reset Time"; never translated.
OptionTable& TwoToneAutoResetPopupTitles();
// 7 "2-Tone Encode 1st Tone" .. 10 "2-Tone Decode 2nd Tone"; never translated.
OptionTable& TwoToneCodeSelectPopupTitles();
// n "No.<n>" for n = 1-16: the number appended to each chooser's title.
OptionTable& TwoToneAutoResetNumberLabels();
OptionTable& TwoToneCodeSelectNumberLabels();
// Half seconds: 0 "Endless", then 2n "n sec" for n = 1-60.
OptionTable& TwoToneAutoResetTimeListOptions();
// 255 "Off", then k with the hexadecimal digit of code k ("0" .. "F").
OptionTable& TwoToneCodeSelectOptions();

void BuildTwoTonePopupTables();
