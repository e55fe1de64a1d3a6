#pragma once
// Key functions some radios cannot carry out, reset to a function every
// radio has.
#include "data/image/RadioDataImage.h"

// Functions 48 and 51 on the restricted key positions become 0; the key of
// flash block 1 byte 256 holding 3, 5 or 16 becomes 0; the setting in bits
// 4-7 of block 1 byte 448 holding 2 becomes 3.
void ResetRestrictedKeyFunctions(RadioDataImage* image);
