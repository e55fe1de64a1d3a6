#pragma once
// The restriction rules of the DTMF Dialing dialog: the Keypad setting only
// on radios whose display is of type 2, 3, 5 or 6 and whose keypad is not of
// type 1; codes 2-10 and the names only with a display of type 2, 5 or 6
// (code 1 always); Split Code only with a display of type 2, 3, 5 or 6.
#include "signalling/CDtmfAniDlg_Restraction.h"

class CDtmfDialingDlg_Restraction : public CDtmfAniDlg_Restraction {
public:
    using CDtmfAniDlg_Restraction::CDtmfAniDlg_Restraction;

    int VisibleRule(int controlId) override;
};
