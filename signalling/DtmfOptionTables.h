#pragma once
// The value lists of the DTMF Dialing and DTMF Page dialogs (the DTMF ANI
// dialog's are in ui/options/DtmfAniOptionTables.h). Each dialog has lists
// of its own, even where two hold the same rows. Keys are the stored values;
// a DTMF digit is its code 0-15 ("0"-"9", "A"-"D", "*", "#").
#include "share/tables/OptionItem.h"

// DTMF Dialing.
OptionTable& DtmfDialKeypadOptions();    // 0 "Enable", 1 "Disable"
OptionTable& DtmfDialSideToneOptions();  // 0 "Enable", 1 "Disable"
OptionTable& DtmfDialSplitCodeOptions(); // 0 "Enable", 1 "Disable"
// 255 "Disable", then the sixteen digits.
OptionTable& DtmfDialPauseCodeOptions();
// Tenths of a second: 0 with no label (never listed), 5 "0.5 sec" .. 75 "7.5 sec".
OptionTable& DtmfDialPauseTimeOptions();
// Units of 50 ms: 1 "50 mS" .. 10 "500 mS".
OptionTable& DtmfDialDelayTimeOptions();
// Tone length in ms: 25 "25 mS (20dgt)" .. 100 "100 mS (5dgt)".
OptionTable& DtmfDialSpeedOptions();

// DTMF Page.
OptionTable& DtmfPageDecodeLedOptions();
OptionTable& DtmfPageLedColorOptions();
OptionTable& DtmfPageAlertTypeOptions();
OptionTable& DtmfPageAlertModeOptions();
OptionTable& DtmfPageAlertRepeatOptions();
OptionTable& DtmfPageBeepToneOptions();
// 0 "Disable", 2 "Code", 1 "Tone".
OptionTable& DtmfPageAnswerBackOptions();
OptionTable& DtmfPageAutoResetBeepOptions();
// Half seconds: 0 "Endless", then 2 "1 sec" .. 120 "60 sec".
OptionTable& DtmfPageAutoResetTimeOptions();
OptionTable& DtmfPageReviveTypeOptions();
// The sixteen digits.
OptionTable& DtmfPageDigitOptions();
// 3 "Enc & Dec", 1 "Encode", 2 "Decode".
OptionTable& DtmfPageCodeTypeOptions();
// 0 "Normal", 1 "Alarm", 2 "Stun", 3 "Kill".
OptionTable& DtmfPageDecodeActionOptions();
OptionTable& DtmfPageAniTypeOptions();

// Builds every DTMF list, at start-up.
void BuildDtmfTables();
