#pragma once
// The Option Unit combo: of all the units the radio knows it offers the six
// this program can set up ("None", "LNT-8", "LNT-9", "Sub-CPU-A",
// "Sub-CPU-B", "SVM-74(QSM-750)").
#include "ui/controls/DynamicItemChangeComboBox.h"

#include <cstdint>

class OptionUnitCombo : public DynamicItemChangeComboBox {
public:
    void Attach(const OptionItem* table);
    static bool IsOffered(int unit);
    // The unit the combo shows for a stored one: any unit it does not offer
    // shows as "None" (0).
    static std::uint32_t ShownUnit(std::uint32_t stored);
};
