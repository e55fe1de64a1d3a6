#pragma once
// The restriction rule of the Scan Setting pages: PRI-1 Scan applies only to
// a radio whose display shows the PRI-1 channel; elsewhere its box is
// hidden, disabled and unchecked (so OK stores it off).
#include "ui/restriction/CRestraction.h"

class ScanPageRestraction : public CRestraction {
public:
    ScanPageRestraction(CWnd* page, RadioDataImage* image, int pri1ScanId)
        : CRestraction(page, image), m_pri1ScanId(pri1ScanId) {}

    int VisibleRule(int controlId) override;

private:
    int m_pri1ScanId;
};
