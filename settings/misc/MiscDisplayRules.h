#pragma once
// What the radio's display decides on the Miscellaneous page.
#include "data/image/RadioDataImage.h"

// A display that shows the PRI-1 channel: 13-segment (2), 5x7 dot (5) or full dot (6).
bool HasPri1Display(const RadioDataImage* image);
