/*
 * Fills the combo from a given table and keeps the key chosen at each selection change.
 */
#include "groups/scan/ScanTypeCombo.h"

ScanTypeCombo::ScanTypeCombo() {
    RouteSelChange();
}

void ScanTypeCombo::SetTableAndImage(const OptionItem* table, RadioDataImage*) {
    SetTable(table);
    Rebuild();
    m_lastType = 1;
}

int ScanTypeCombo::OnSelChange() {
    m_lastType = GetSelectedKey();
    return 1;
}
