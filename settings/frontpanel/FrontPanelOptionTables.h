#pragma once
// Option tables of the Front Panel screen: its first page in the order its
// combos list them, then the colour and pattern of the LED page. Like
// settings keep tables of their own even where the rows are equal, so each
// is translated under its own control. Keys are the stored values: the MIC
// gains are 16-bit two's-complement words (65526 is -10 dB) and the VOX
// offset an 8-bit one (248 is -8 dB).
#include "share/tables/OptionItem.h"

// 1 Group Mode: 0 "Disable", 1 "Enable".
OptionTable& OneGroupModeOptions();
// PTT, Dial and Key Lock: 0 "Enable", 1 "Disable".
OptionTable& PttLockOptions();
OptionTable& DialLockOptions();
OptionTable& KeyLockOptions();
// -10, -6, -3 dB, "Standard", +3, +6, +10 dB.
OptionTable& IntMicGainOptions();
OptionTable& ExtMicGain1Options();
OptionTable& ExtMicGain2Options();
// 0 "Channel", 1 "Group".
OptionTable& RotarySelectorModeOptions();
// 0 "Group", 1 "All Group".
OptionTable& ChSelectorChModeOptions();
// 0 "EXT MIC", 1 "Front MIC".
OptionTable& VoxMicSelectOptions();
// 0 "Low", 1 "Mid", 2 "High".
OptionTable& VoxDelayOptions();
// "-8 dB" (248) up to "+8 dB" (8).
OptionTable& VoxOffsetOptions();
// 0 "Enable", 1 "Disable".
OptionTable& VoxAntiTripOptions();
// Function numbers; 3, 8, 11 and 14 have no row.
OptionTable& PanelLedAOptions();
OptionTable& PanelLedBOptions();
OptionTable& PanelLedCOptions();
// "0" to "15".
OptionTable& FrontPanelLcdContrastOptions();
// Tens of milliseconds: 5 "50 msec" ... 65 "650 msec".
OptionTable& KeyHoldingTimeOptions();
// 1 "SW", 2 "Encoder".
OptionTable& RotarySwActionOptions();
// Tenths of a second: 0 "No Limit", 10 "1 sec" ... 250 "25 sec".
OptionTable& MenuHangUpTimeOptions();
// The caption of the label before INT MIC Gain: row 1 is shown.
OptionTable& MicGainCaptionOptions();

// The LED page: 0 "OFF", 1 "Red", 2 "Green", 3 "Yellow".
OptionTable& LedColorOptions();
// 0 "OFF", 1 "Lighting", 2 "Flashing".
OptionTable& LedPatternOptions();
