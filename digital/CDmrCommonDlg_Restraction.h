#pragma once
// The rule of the DMR Common dialog: its privacy type is shown and enabled
// for every radio.
#include "ui/restriction/CRestraction.h"

class CDmrCommonDlg_Restraction : public CRestraction {
public:
    using CRestraction::CRestraction;
    int VisibleRule(int controlId) override;
};
