#pragma once
// The value lists of the SDL1200 System grid, one per column that has one.
// Keys are the stored values. The grid translates each under its own key,
// so no other screen shares them. Five lists are generated
// (BuildSdl1200SysTimeOptions): their rows are written in English each time
// the grid opens, before it translates them. The PTT side tone and release
// ANI lists carry "Sys" in their names: the ANI Setting dialog has lists of
// those names with other labels.
#include "share/tables/OptionItem.h"

OptionTable& Sdl1200AniTransTypeOptions();      // 0 "-------", 1 "Released", 2 "Pressed", 3 "Both"
OptionTable& Sdl1200SysPttSideToneOptions();    // 0 "-----", 1 "Short", 2 "Long"
OptionTable& Sdl1200CallAlertDecodeOptions();   // 2 "Disable", 0 "Normal", 1 "w/ Voice"
OptionTable& Sdl1200SysReleaseAniDispOptions(); // 0 "Key ON", 1 "1 sec" .. 7 "7 sec"
// 0 "------", 1 "Lighting", 2 "Flash(Slow)", 3 "Flash(Mid)", 4 "Flash(Fast)", 5 "User"
OptionTable& Sdl1200LedModeOptions();
OptionTable& Sdl1200LedColourOptions();      // 1 "Red" .. 7 "White"
OptionTable& Sdl1200AlertModeOptions();      // 0 "-----", 1 "Single", 2 "Step", 3 "Repeat"
OptionTable& Sdl1200AlertRepeatOptions();    // 0 "Endless", 2 "2 times" .. 15 "15 times"
OptionTable& Sdl1200BeepToneOptions();       // 0 "-", 1 "A" .. 10 "J"
OptionTable& Sdl1200AlertBeepLevelOptions(); // 255 "Normal", 0 "0" .. 15 "15"
// 0 "Disable", 1 "0.1 sec" .. 20 "2.0 sec", 255 "25.5 sec"
OptionTable& Sdl1200AckDecTimeOptions();

// Generated: 0 "Disable", k "<k / 2> sec" for k = 1 .. 254.
OptionTable& Sdl1200HalfSecondOptions();
// Generated: k "<k>" for k = 24 .. 96.
OptionTable& Sdl1200PreambleOptions();
// Generated: 0 "Disable", 255 "No Limit", k "<k / 10> sec" for k = 1 .. 254.
OptionTable& Sdl1200ClearToTransOptions();
// Generated: k "<10 k> msec" for k = 0 .. 255.
OptionTable& Sdl1200TenMsecOptions();
// Generated: k "<10 k> msec" for k = 1 .. 255.
OptionTable& Sdl1200TenMsecFromTenOptions();

// Writes the generated lists in English; the base texts a translation saved
// stay, so every opening translates from the English texts again.
void BuildSdl1200SysTimeOptions();
