#pragma once
// The value lists of the LTR Common Setting dialog and of the LTR Universal
// ID List grid. Keys are the stored values.
#include "share/tables/OptionItem.h"

// LTR Common Setting.
OptionTable& LtrPttInterlockOptions();
OptionTable& LtrDataFrameOptions();
OptionTable& LtrRetryCounterOptions();
// 255 "Disable", then systems 1-32 (keys 0-31).
OptionTable& LtrDataSystemOptions();
// 255 "Disable", then groups 1-250 (keys 0-249).
OptionTable& LtrDataGroupOptions();

// LTR Universal ID List.
OptionTable& LtrUnivIdOrderOptions();
// IDs 1-250, each labelled with itself.
OptionTable& LtrUnivIdNumberOptions();
// The LED modes of the channel grid, a copy of their own: translating them
// for this grid leaves the channel grid's labels alone.
OptionTable& LtrUnivIdLedModeOptions();
OptionTable& LtrUnivIdLedColorOptions();
// The colours a row offers: none while its LED mode is "------" or "OFF".
OptionTable& LtrUnivIdNoColorOptions();
