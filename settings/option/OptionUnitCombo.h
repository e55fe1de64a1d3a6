#pragma once
// The Option Unit combo: of all the units the radio knows it offers the six
// this program can set up ("None", "LNT-8", "LNT-9", "Sub-CPU-A",
// "Sub-CPU-B", "SVM-74(QSM-750)").
#include "ui/controls/DynamicItemChangeComboBox.h"

class OptionUnitCombo : public DynamicItemChangeComboBox {
public:
    void Attach(const OptionItem* table);
    static bool IsOffered(int unit);
};
