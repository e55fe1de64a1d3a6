#pragma once
// The rules of the Common page. RestrictRule: call keys 1-3 choose a
// contact; a call key's type is offered once it has a contact, its text
// message once it has a contact and call type 2. VisibleRule: call key 4
// is hidden, the text message column shows only on a radio with a 13-segment,
// 5x7 dot or full dot display, the TX PDU size and TMS UDP port only to a
// service level above the normal one (which this program never selects),
// and the gateway ID always.
#include "ui/restriction/CRestraction.h"

class CDmrCommonPage1Dlg_Restraction : public CRestraction {
public:
    using CRestraction::CRestraction;
    void RestrictRule(int controlId) override;
    int VisibleRule(int controlId) override;
};
