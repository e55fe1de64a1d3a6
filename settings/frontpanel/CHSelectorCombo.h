#pragma once
// CH Selector CH Mode of the Front Panel screen: "Group" or "All Group".
// While 1 Group Mode is on, the radio has one group only, so the combo
// offers "All Group" alone and is disabled (OneGroupModeCombo drives it).
#include "ui/controls/DynamicItemChangeComboBox.h"

class CHSelectorCombo : public DynamicItemChangeComboBox {
public:
    // Offers both rows and enables the combo, or "All Group" alone in a
    // disabled combo; the list shows the change at once.
    void ApplyOneGroupMode(bool oneGroup);
};
