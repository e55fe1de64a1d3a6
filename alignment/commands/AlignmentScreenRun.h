#pragma once
// What the alignment menu hands the screen of one of its buttons: the
// screen's private copy of the menu's image, the session's alignment
// channels, the button's kind and first alignment point, and the page step
// the menu keeps for the frequency screen. An opener builds the screen on
// them, runs it and returns its DoModal result; on IDOK the menu takes the
// copy back.
#include "platform/win/messages/WinTypes.h"

class CWnd;
struct LegacyDataImage;
struct RadioDataImage;

struct AlignmentScreenRun {
    RadioDataImage* image;
    LegacyDataImage* legacy;
    int kind;
    int point; // the alignment point the radio was set to; 0 for none
    double* pageStep;
    CWnd* parent;
};

using AlignmentScreenOpener = INT_PTR (*)(AlignmentScreenRun& run);
