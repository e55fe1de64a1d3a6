#pragma once
// The rule of the Privacy page: the basic privacy key is offered only for
// the privacy type "Basic Privacy" (1), the type the container last handed
// over.
#include "ui/restriction/CRestraction.h"

class CDmrCommonPage3Dlg_Restraction : public CRestraction {
public:
    CDmrCommonPage3Dlg_Restraction(CWnd* dialog, RadioDataImage* image, int privacyType)
        : CRestraction(dialog, image), m_privacyType(privacyType) {}
    void RestrictRule(int controlId) override;

private:
    int m_privacyType;
};
