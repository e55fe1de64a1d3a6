#pragma once
// The Power Saving screen's restriction rules.
#include "ui/restriction/CRestraction.h"

class CPowerSavingDlg_Restraction : public CRestraction {
public:
    using CRestraction::CRestraction;
    // Leaves the TAG edit as it is; disables any other control.
    void RestrictRule(int controlId) override;
    // Hides and disables the Dimmer Level and LCD Contrast rows (0); shows
    // and enables any other control (1).
    int VisibleRule(int controlId) override;
};
