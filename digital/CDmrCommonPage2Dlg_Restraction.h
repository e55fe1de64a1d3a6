#pragma once
// The rule of the Decode page: the receive tones are enabled, any other
// control handed to the rule is disabled.
#include "ui/restriction/CRestraction.h"

class CDmrCommonPage2Dlg_Restraction : public CRestraction {
public:
    using CRestraction::CRestraction;
    void RestrictRule(int controlId) override;
};
