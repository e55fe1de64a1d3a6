#pragma once
// The Power ON Mandown combo. A stored 2 is a backup by another name: it
// shows as 1 ("Backup").
#include "ui/controls/DynamicItemChangeComboBox.h"

#include <cstdint>

class OptionPowerOnMandownCombo : public DynamicItemChangeComboBox {
public:
    void Attach(const OptionItem* table);
    // The value the combo shows for a stored one.
    static std::uint32_t ShownValue(std::uint32_t stored);
};
