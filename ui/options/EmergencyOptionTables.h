#pragma once
// The emergency value lists that the related-items pane shows as well as
// the Emergency screens: one table each, so both read the same labels.
#include "share/tables/OptionItem.h"

// An emergency system's channel: 0 "CUR", 3 "SEL" (no 1 or 2).
OptionTable& EmergencyChannelTable();
// Emergency Key Hold Time, in tenths of a second: 0 "0 sec", 5 "0.5 sec",
// 10 "1 sec", 20 "2 sec" ... 50 "5 sec".
OptionTable& EmergencyKeyHoldTimeTable();
// Lone Worker Timer, in half minutes: 10 "5 min", 20 "10 min" ... 160 "80 min".
OptionTable& LoneWorkerTimerTable();
