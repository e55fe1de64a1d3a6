#pragma once
// The restriction rules of the SDL1200 Common page 1.
#include "ui/restriction/CRestraction.h"

class CSDL1200SysPage1Dlg_Restraction : public CRestraction {
public:
    using CRestraction::CRestraction;
    // Leaves CTCSS/DCS Complement and Release ANI Disp alone; disables any other control.
    void RestrictRule(int controlId) override;
    // The menu items and decode display exist only on radios with a display
    // of type 2, 5 or 6: shown and enabled there (1), else hidden and
    // disabled (0). Any other control is shown and enabled.
    int VisibleRule(int controlId) override;
};
