#pragma once
// The restriction rules of the DTMF ANI dialog. Its rule 1 (disable the
// control) is also that of the DTMF Dialing and DTMF Page dialogs, whose
// rule classes derive from this one; rule 2 shows the ID Record only on
// radios whose display is of type 2, 5 or 6.
#include "ui/restriction/CRestraction.h"

class CDtmfAniDlg_Restraction : public CRestraction {
public:
    using CRestraction::CRestraction;

    void RestrictRule(int controlId) override;
    int VisibleRule(int controlId) override;

protected:
    // Shows and enables the control, or hides and disables it; returns shown.
    int ShowControl(int controlId, bool shown);
    // A display of type 2, 5 or 6 (the full keypad displays).
    bool HasFullDisplay() const;
};
