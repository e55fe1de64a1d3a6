#pragma once
// The restriction rules of the 5-Tone Common dialog's first page.
#include "ui/restriction/CRestraction.h"

class C5ToneCommonPage1Dlg_Restraction : public CRestraction {
public:
    using CRestraction::CRestraction;
    // Hides and disables the TP40 group (its box, 1st Lead In Tone and Lead
    // In Tone Gap Time) for every radio (0); shows and enables any other
    // control (1).
    int VisibleRule(int controlId) override;
};
