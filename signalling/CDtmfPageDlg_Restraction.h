#pragma once
// The restriction rules of the DTMF Page dialog: rule 1 as the other DTMF
// dialogs; no row of its table asks rule 2.
#include "signalling/CDtmfAniDlg_Restraction.h"

class CDtmfPageDlg_Restraction : public CDtmfAniDlg_Restraction {
public:
    using CDtmfAniDlg_Restraction::CDtmfAniDlg_Restraction;

    int VisibleRule(int controlId) override { return CRestraction::VisibleRule(controlId); }
};
