#pragma once
// The Pri Check Time combo of the scan settings: every time of the table
// but its first row, "Disable", which a scan list never offers.
#include "ui/controls/DynamicItemChangeComboBox.h"

struct RadioDataImage;

class ScanDWCombo : public DynamicItemChangeComboBox {
public:
    virtual void SetTableAndImage(const OptionItem* table, RadioDataImage* image);
};
