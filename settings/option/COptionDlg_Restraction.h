#pragma once
// The Option screen's rule: which option settings the fitted unit has.
#include "ui/restriction/CRestraction.h"

class COptionDlg_Restraction : public CRestraction {
public:
    using CRestraction::CRestraction;
    // Leaves the control enabled when the unit (and for some the encryption
    // path or the keypad) has the setting, else disables it.
    void RestrictRule(int controlId) override;
};
