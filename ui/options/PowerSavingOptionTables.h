#pragma once
// Option tables of the Power Saving screen that other screens show as well:
// the related-items pane shows the low battery alert interval with the
// screen's own labels.
#include "share/tables/OptionItem.h"

// Low Battery Alert Interval (byte 120177, in half seconds): 2 "1 sec",
// 4 "2 sec", 10 "5 sec", 20 "10 sec", 60 "30 sec", 120 "60 sec", 240 "120 sec".
OptionTable& LowBatteryAlertIntervalOptions();
