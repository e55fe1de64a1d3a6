#pragma once
// The buttons of the alignment menu that open a screen: the screen's kind,
// the alignment point the radio is set to before it opens, and the opener
// of the screen.
#include "alignment/commands/AlignmentScreenRun.h"

struct AlignmentMenuButton {
    int buttonId;
    int kind;
    int firstPoint; // 0: the screen needs no alignment channel
    // After OK of a TX power screen the image no longer counts as written
    // by the PC programming (bit 0 of PC programming byte 6 cleared).
    bool clearsPcProgrammed;
    AlignmentScreenOpener open;
};

// The row of the button; null for a button without a screen (the hidden ones).
const AlignmentMenuButton* FindAlignmentMenuButton(int buttonId);
