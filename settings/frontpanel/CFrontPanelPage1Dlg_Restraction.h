#pragma once
// The Front Panel page's restriction rules.
#include "ui/restriction/CRestraction.h"

class CFrontPanelPage1Dlg_Restraction : public CRestraction {
public:
    using CRestraction::CRestraction;
    // Disables the control (the panel LEDs a radio decides by itself).
    void RestrictRule(int controlId) override;
    // Rotary Selector Mode, CH Selector CH Mode and Rotary SW Action and
    // their labels show only on a display that can show them (types 2, 5
    // and 6); every other control shows.
    int VisibleRule(int controlId) override;
};
