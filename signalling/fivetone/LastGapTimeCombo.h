#pragma once
// The Last Gap combo of the 5-Tone Common dialog's second page. Its choice
// bounds the Lead In Tone Gap Time of the first page: both count the same
// 10 ms steps, the linked combo offers only the rows up to the Last Gap
// ("Disable", 0, always stays) and a choice above it moves down to it.
#include "signalling/fivetone/LeadInToneGapTimeCombo.h"

class LastGapTimeCombo : public DynamicItemChangeComboBox {
public:
    explicit LastGapTimeCombo(DynamicItemChangeComboBox* link);

    // Limits the linked combo by the chosen key; keeps CBN_SELCHANGE from the page.
    int OnSelChange() override;
    // The linked combo's selection above the limit moves to the row of the
    // limit; its rows above the limit leave its list.
    static void LimitLinkedCombo(DynamicItemChangeComboBox* combo, int limit);

private:
    DynamicItemChangeComboBox* m_link;
};
