#pragma once
// Dual Watch Revert CH: "PRI-1" only where the display shows the PRI-1 channel.
#include "data/image/RadioDataImage.h"
#include "ui/controls/DynamicItemChangeComboBox.h"

class DWRevertChCombo : public DynamicItemChangeComboBox {
public:
    void Setup(const OptionItem* table, const RadioDataImage* image);
};
