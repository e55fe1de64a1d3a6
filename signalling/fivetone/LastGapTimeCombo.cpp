/*
 * Keeps the linked combo's choice and offered rows at or below the key chosen here.
 */
#include "signalling/fivetone/LastGapTimeCombo.h"

LastGapTimeCombo::LastGapTimeCombo(DynamicItemChangeComboBox* link) : m_link(link) {
    RouteSelChange();
}

int LastGapTimeCombo::OnSelChange() {
    LimitLinkedCombo(m_link, GetSelectedKey());
    return 1;
}

void LastGapTimeCombo::LimitLinkedCombo(DynamicItemChangeComboBox* combo, int limit) {
    // The choice moves down first, so the loop doesn't disable the row still selected.
    if (combo->GetSelectedKey() > limit)
        combo->SelectKey(limit);
    const OptionItem* rows = combo->GetSourceTable();
    for (int row = 0; row < combo->GetRowCount(); ++row)
        combo->EnableRow(row, rows[row].key <= limit);
    combo->Rebuild();
}
