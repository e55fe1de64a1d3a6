#pragma once
// The rules of page "Misc 1": the clone setting is locked while the
// programming password is on, and the PRI-1 channel shows only where the
// radio's display and its PRI-1 switch offer it.
#include "ui/restriction/CRestraction.h"

class CMiscPage1Dlg_Restraction : public CRestraction {
public:
    using CRestraction::CRestraction;
    // Radio to Radio Clone enabled unless the programming password is on;
    // Busy Alert enabled; the labels left alone.
    void RestrictRule(int controlId) override;
    // The PRI-1 CH field and label shown (1) with a 13-segment, 5x7 dot or
    // full dot display and bit 7 of the mobile settings word set, else
    // hidden and disabled (0); any other control shown.
    int VisibleRule(int controlId) override;
};
