#pragma once
// The Marketing screen's rules: the serial number is read-only at the
// service level, the "Marketing" row shows only for a radio of the home
// market and the enhancement row never shows.
#include "ui/restriction/CRestraction.h"

class CMarketingDlg_Restraction : public CRestraction {
public:
    using CRestraction::CRestraction;
    // Disables the control.
    void RestrictRule(int controlId) override;
    // "Marketing" shown (1) while the data hold the destination and it is 0
    // (the home market), else hidden (0);
    // the enhancement row hidden (0); any other control 1.
    int VisibleRule(int controlId) override;
};
