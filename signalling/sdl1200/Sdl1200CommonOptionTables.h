#pragma once
// The option tables of the SDL1200 Common pages that no other screen lists
// (ANI Trans Type, PTT Side Tone and Release ANI Disp are the ANI Setting
// dialog's). Keys are the stored values.
#include "share/tables/OptionItem.h"

// Flag bits 17-18: 2 "Disable", 0 "Normal", 1 "w/ Voice", in this order.
OptionTable& Sdl1200CommonCallAlertDecodeOptions();
// A stored 0 turns the feature on: 0 "Enable", 1 "Disable". Each combo has a
// table of its own, translated under its own key.
OptionTable& Sdl1200CommonTxPttSideToneShortOptions();
OptionTable& Sdl1200CommonCourtesyToneOptions();

OptionTable& Sdl1200CommonLedModeOptions();
// 1 "Red" ... 7 "White".
OptionTable& Sdl1200CommonLedColourOptions();
// What the colour combo lists while the LED mode is "-----".
OptionTable& Sdl1200CommonLedOffOptions();
OptionTable& Sdl1200CommonAlertModeOptions();
OptionTable& Sdl1200CommonDutyOptions();
OptionTable& Sdl1200CommonDosCriteriaOptions();
// 0 "Endless", then 2 "2 times" ... 15 "15 times" (the radio has no single repeat).
OptionTable& Sdl1200CommonAlertRepeatOptions();
OptionTable& Sdl1200CommonBeepToneOptions();
// 0 "Disable", then steps of 0.5 s up to 127.5 s.
OptionTable& Sdl1200CommonAutoResetTimeOptions();
// 255 "Normal", then levels 0-15.
OptionTable& Sdl1200CommonAlertBeepLevelOptions();
// 0 "Disable", 255 "No Limit", then steps of 0.1 s: every byte has a row.
OptionTable& Sdl1200CommonClearToTranspondOptions();
// 0 "Disable", then 10 "1 sec" ... 150 "15 sec" (units of 0.1 s).
OptionTable& Sdl1200CommonAckDecodeTimeOptions();
OptionTable& Sdl1200CommonGlobalTimesTwoOptions();
// 0 "0 min" ... 3 "3 min".
OptionTable& Sdl1200CommonEmergencyRxTimeOptions();
OptionTable& Sdl1200CommonEmergencyTxTimeOptions();
