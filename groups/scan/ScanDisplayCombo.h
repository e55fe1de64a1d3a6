#pragma once
// The Scan Display combo of the scan settings: the choices of one scan row
// (BuildScanDisplayOptions), every one offered.
#include "ui/controls/DynamicItemChangeComboBox.h"

struct RadioDataImage;

class ScanDisplayCombo : public DynamicItemChangeComboBox {
public:
    virtual void SetTableAndImage(const OptionItem* table, RadioDataImage* image);
};
