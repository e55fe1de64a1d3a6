#pragma once
// The Scan Type combo of the scan settings ("Scan", "Vote"). It remembers
// the type of its last selection change.
#include "ui/controls/DynamicItemChangeComboBox.h"

struct RadioDataImage;

class ScanTypeCombo : public DynamicItemChangeComboBox {
public:
    ScanTypeCombo();

    // Every row of the table offered; the last type starts at 1.
    virtual void SetTableAndImage(const OptionItem* table, RadioDataImage* image);
    // The selected type becomes the last type; keeps CBN_SELCHANGE from the page.
    int OnSelChange() override;

    int GetLastType() const { return m_lastType; }

private:
    int m_lastType = 1;
};
