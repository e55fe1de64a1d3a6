#pragma once
// The value lists of the 5-tone system list, the titles of its choosers and
// the profile sections under which the three 5-tone lists keep their column
// widths. Each table is built once, at start-up (BuildFiveToneSystemTables),
// and lives as long as the program; the system list translates them in
// place each time it opens, the keys and the order never change.
#include "share/tables/OptionItem.h"

// The 15 tone formats, key 12 "TP40" among them.
OptionTable& FiveToneFormat();
// 255 "--", then k "k+1" for the 32 encode entries.
OptionTable& FiveToneSystemRepeaterCodeOptions();
// k "k+1" for the 32 encode entries.
OptionTable& FiveToneSystemCallIdCodeOptions();
OptionTable& FiveToneSystemMoniSwOptions();
OptionTable& FiveToneSystemChSwOptions();
OptionTable& FiveToneSystemIdFlowOptions();
OptionTable& FiveToneSystemAniTransOptions();
OptionTable& FiveToneSystemStatusModeOptions();
OptionTable& FiveToneSystemStatusDigitOptions();
OptionTable& FiveToneSystemMinDigitOptions();
OptionTable& FiveToneSystemMoniModeOptions();
// Tone digits "0"-"F"; the two columns keep a table each.
OptionTable& FiveToneSystemRepToneOptions();
OptionTable& FiveToneSystemGrpToneOptions();
// 255 "-", then the tone digits.
OptionTable& FiveToneSystemLastGapToneOptions();

// The timing columns: their zero text and unit ("Disable"/"sec",
// "------"/"msec", the lone "sec") or their full lists.
OptionTable& FiveToneSystemAutoResetTimeOptions();
// 0 "------", then the keys 5-75, each with only the unit "sec": the list
// writes the seconds of each system itself.
OptionTable& FiveToneSystemPeriodicAniTimeOptions();
OptionTable& FiveToneSystemAniLockoutPeriodOptions();
OptionTable& FiveToneSystemTranspondDelayOptions();
OptionTable& FiveToneSystemClearToTranspondOptions();
OptionTable& FiveToneSystemAutoTxTimeOptions();
OptionTable& FiveToneSystemMsecOptions();
OptionTable& FiveToneSystemAckDecTimeOptions();
OptionTable& FiveToneSystemAckRetryOptions();

// Chooser titles: the tone table format (0 repeater, 1 call/ID), the code
// number (0 repeater, 1 call, 2 ID), the entry number "No.1"-"No.32" in
// brackets after each title.
OptionTable& FiveToneToneTableTitles();
OptionTable& FiveToneCodeNumberTitles();
OptionTable& FiveToneNumberLabels();
// Texts of the decode list, translated with the system list's: the group
// entry's row label (under the system list's key 3901) and the title of the
// transpond code chooser.
constexpr int kFiveToneGroupRowLabelKey = 3901;
OptionTable& FiveToneGroupRowLabel();
OptionTable& FiveToneTranspondCodeTitle();

// {1 "Tone5_System"}, {2 "Tone5_Encode"}, {3 "Tone5_Decode"}: looked up only
// with those keys, so it has no end row.
OptionTable& FiveToneListProfileSections();

// The format table without "TP40", in its order and with its current
// labels: the only formats a system's table columns show and take.
OptionTable FiveToneFormatsWithoutTp40();

void BuildFiveToneSystemTables();
