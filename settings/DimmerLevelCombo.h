#pragma once
// The Dimmer Level combo of the Power Saving screen: its table's "ON" row
// (the second row, whose key 2 is also the key of "2") is never offered, so
// the list shows "0", "1", "2" and "3" and a stored 2 reads as "2".
#include "ui/controls/DynamicItemChangeComboBox.h"

class DimmerLevelCombo : public DynamicItemChangeComboBox {
public:
    // Shows the table (DimmerLevelOptions) without its "ON" row.
    void Attach(const OptionItem* table);
};
