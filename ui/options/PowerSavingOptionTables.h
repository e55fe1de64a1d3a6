#pragma once
// Option tables of the Power Saving screen, in the order its combos list
// them. Other screens show some of them as well: the related-items pane
// shows the low battery alert interval with the screen's own labels.
#include "share/tables/OptionItem.h"

// Auto Power OFF (hours): 0 "Disable", 1 "1 hour", 2 "2 hours" ... 8 "8 hours".
OptionTable& AutoPowerOffOptions();
// System Save: 1 "Disable", 0 "Enable" (the stored bit is 1 for Disable).
OptionTable& SystemSaveOptions();
// RX Save Mode: 0 "ABS", 1 "1:1" ... 7 "1:7".
OptionTable& RxSaveModeOptions();
// RX Save ON Time (25 ms steps): 1 "25 msec" ... 15 "375 msec".
OptionTable& RxSaveOnTimeOptions();
// LCD/Key BackLight: 0 "Lamp Key ON", 1 "All Key ON".
OptionTable& LcdKeyBackLightOptions();
// Dimmer Level: 0 "0", 2 "ON", 1 "1", 2 "2", 3 "3"; the screen never offers "ON".
OptionTable& DimmerLevelOptions();
// LCD/Key BackLight Time (seconds): 1 "1 sec" ... 15 "15 sec".
OptionTable& LcdKeyBackLightTimeOptions();
// The inverted flags: 1 "Disable", 0 "Enable", one table each.
OptionTable& RxLcdKeyLightingOptions();
OptionTable& LightingOptions();
OptionTable& LowBatteryAlertOptions();
OptionTable& TxLowBatteryAlertOptions();
// Low Battery Alert Interval (byte 120177, in half seconds): 2 "1 sec",
// 4 "2 sec", 10 "5 sec", 20 "10 sec", 60 "30 sec", 120 "60 sec", 240 "120 sec".
OptionTable& LowBatteryAlertIntervalOptions();
// LCD Contrast: 0 "0" ... 15 "15".
OptionTable& PowerSaveLcdContrastOptions();
