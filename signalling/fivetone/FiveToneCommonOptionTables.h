#pragma once
// The value lists of the three pages of the 5-Tone Common dialog. The fixed
// lists are built once at start-up (BuildFiveToneCommonTables). The long
// timing lists are generated: their rows exist from start-up (key 0, no
// text) and a page writes them in English each time its window is created
// (WriteFiveToneCommonPage<n>Tables), leaving the base texts a translation
// saved before, so every opening translates from the English texts again.
#include "share/tables/OptionItem.h"

// Page 1 (Common 1).
OptionTable& FiveToneCommonSetupTypeOptions1();         // 0 "Simple", 1 "Advanced"
OptionTable& FiveToneCommonBeepRepeatIntervalOptions(); // 0 "Continuous", 1 "1 sec" .. 255 "255 sec"
OptionTable& FiveToneCommonCallBeepLevelOptions();      // 255 "Normal", then 0 "0" .. 15 "15"
OptionTable& FiveToneCommonDecodePrecisionOptions();    // tenths of a percent: 10 "1.0 %" .. 50 "5.0 %"
OptionTable& FiveToneCommonIdRecordOptions();           // 1 "Disable", 0 "Enable"
OptionTable& FiveToneCommonAccBackupOptions();          // 1 "Disable", 0 "Enable"
// Generated, 257 rows: 0 "Disable", k "<10 k> msec" for k = 1 .. 255, end row.
OptionTable& FiveToneCommonFirstLeadInToneOptions();
OptionTable& FiveToneCommonLeadInToneGapTimeOptions();
OptionTable& FiveToneCommonStatusGapTimeOptions();
void WriteFiveToneCommonPage1Tables();

// Page 2 (Common 2).
OptionTable& FiveToneCommonSetupTypeOptions2();        // 0 "Simple", 1 "Advanced"
OptionTable& FiveToneCommonTranspondAckRetryOptions(); // 0 "Disable", 1 "1 times" .. 15 "15 times"
OptionTable& FiveToneCommonPttCallOptions();           // 1 "Disable", 0 "Enable"
// Generated, 257 rows: 0 "Disable", then k for k = 1 .. 255 as 10 k ms,
// 20 k ms, 5 k ms and k / 10 s, end row.
OptionTable& FiveToneCommonTenMsecOptions();
OptionTable& FiveToneCommonExtendFirstOptions();
OptionTable& FiveToneCommonLeadOutDelayOptions();
OptionTable& FiveToneCommonAckDecodeTimeOptions();
// Generated, 255 rows: 1 "1 sec" .. 254 "254 sec", end row (no 0, no 255).
OptionTable& FiveToneCommonAutoTxTimeOptions();
// Generated, 34 rows: 255 "Disable", then the encode entries 0 .. 31 as
// "Enc-1" .. "Enc-32", end row.
OptionTable& FiveToneCommonEncodeCodeOptions();
void WriteFiveToneCommonPage2Tables();

// Page 3 (Common 3).
OptionTable& FiveToneCommonSetupTypeOptions3();         // 0 "Simple", 1 "Advanced"
OptionTable& FiveToneCommonSignalMuteOptions();         // 0 "Mute", 1 "Unmute"
OptionTable& FiveToneCommonEmergencySideToneOptions();  // 1 "Disable", 0 "Enable"
OptionTable& FiveToneCommonCallSideToneOptions();       // 1 "Disable", 0 "Enable"
OptionTable& FiveToneCommonAniSideToneOptions();        // 1 "Disable", 0 "Enable"
OptionTable& FiveToneCommonMinimumDecodeDigitOptions(); // digits less one: 2 "3" .. 7 "8"
OptionTable& FiveToneCommonMonitorModeOptions(); // 0 "Disable", 2 "5Tone", 1 "Sub-Audio", 3 "5Tone+Sub-Audio"
OptionTable& FiveToneCommonRepeatToneOptions();  // 0 "0" .. 15 "F"
OptionTable& FiveToneCommonGroupToneOptions();   // 0 "0" .. 15 "F"
OptionTable& FiveToneCommonLastGapToneOptions(); // 255 "No Tone", then 0 "0" .. 15 "F"
OptionTable& FiveToneCommonTranspondDelayTimeOptions(); // 10 ms: 0 "0 msec", 10 "100 msec" .. 150 "1500 msec"
// Generated, 257 rows: 0 "Disable", k "<k> sec" for k = 1 .. 255, end row.
OptionTable& FiveToneCommonPeriodicAniTimeOptions();
OptionTable& FiveToneCommonAniLockoutPeriodTimeOptions();
// Generated, 257 rows: 0 "Disable", k "<k / 10> sec" for k = 1 .. 254,
// 255 "No Limit", end row.
OptionTable& FiveToneCommonClearToTranspondTimeOptions();
void WriteFiveToneCommonPage3Tables();

void BuildFiveToneCommonTables();
