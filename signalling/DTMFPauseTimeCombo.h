#pragma once
// The DTMF Pause Time combo of the DTMF Dialing dialog: the pause times,
// emptied and disabled by its pause-code combo (DTMFPauseCodeCombo) while
// no pause code is chosen.
#include "ui/controls/DynamicItemChangeComboBox.h"

class DTMFPauseTimeCombo : public DynamicItemChangeComboBox {};
