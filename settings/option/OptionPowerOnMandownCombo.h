#pragma once
// The Power ON Mandown combo. A stored 2 is a backup by another name: it
// becomes 1 ("Backup") as the combo is attached.
#include "ui/controls/DynamicItemChangeComboBox.h"

struct RadioDataImage;

class OptionPowerOnMandownCombo : public DynamicItemChangeComboBox {
public:
    void Attach(const OptionItem* table, RadioDataImage* image);
};
