#pragma once
// 1 Group Mode of the Front Panel screen ("Disable", "Enable"), linked to
// the CH Selector CH Mode combo: choosing a mode applies it there at once.
#include "ui/controls/DynamicItemChangeComboBox.h"

class CHSelectorCombo;

class OneGroupModeCombo : public DynamicItemChangeComboBox {
public:
    static constexpr int kEnable = 1;

    OneGroupModeCombo();
    void Link(CHSelectorCombo* chSelector) { m_chSelector = chSelector; }
    // Applies the chosen mode to the linked combo; the dialog hears the
    // change too (returns 0).
    int OnSelChange() override;

private:
    CHSelectorCombo* m_chSelector = nullptr;
};
