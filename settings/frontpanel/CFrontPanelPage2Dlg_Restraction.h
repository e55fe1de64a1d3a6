#pragma once
// The LED page's restriction rules.
#include "ui/restriction/CRestraction.h"

class CFrontPanelPage2Dlg_Restraction : public CRestraction {
public:
    using CRestraction::CRestraction;
    // The Privacy/Encryption row shows on every radio, its label in the
    // display language's common word; any other control the rule is asked
    // about is hidden.
    int VisibleRule(int controlId) override;
};
