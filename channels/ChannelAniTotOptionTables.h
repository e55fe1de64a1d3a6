#pragma once
// The value lists of a channel's ANI and time-out settings: the ANI type,
// the SDL1200 ANI call, the time-out, penalty and release timers. The ANI
// and time-out popups offer them and the channel grid's row text writes and
// reads their labels.
#include "share/OptionItem.h"

// ANI type, record word 1 bits 12-13.
OptionTable& AniTypeOptions();
// SDL1200 ANI call, record byte 21: "Call 1" to "Call 16".
OptionTable& Sdl1200AniOptions();
// Time-out timer, record byte 20: "Disable", then "0.5 min" to "10.0 min".
OptionTable& TimeOutTimerOptions();
// Penalty timer, record word 1 bits 0-1.
OptionTable& PenaltyTimerOptions();
// Release timer, record word 1 bits 2-3.
OptionTable& ReleaseTimerOptions();
