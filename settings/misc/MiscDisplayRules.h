#pragma once
// What the radio's display and its password decide on the Miscellaneous
// page.
#include "data/image/RadioDataImage.h"

// A display that shows the PRI-1 channel: 13-segment (2), 5x7 dot (5) or full dot (6).
bool HasPri1Display(const RadioDataImage* image);

// While the programming password is on, the radio refuses to be cloned, so
// Radio to Radio Clone shows (and stores) "Disable"; data that lack the
// password decide nothing by it, and the clone shows its own value.
bool PasswordLocksClone(const RadioDataImage* image);
// Radio to Radio Clone can be chosen only where the data hold the password
// and it is off: data that lack it cannot tell whether the radio would
// refuse the clone, and keep the clone as it is.
bool CloneCanBeChosen(const RadioDataImage* image);
