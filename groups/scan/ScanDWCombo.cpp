/*
 * Takes the table, switches off its first row, then rebuilds the list.
 */
#include "groups/scan/ScanDWCombo.h"

namespace {
constexpr int kDisableRow = 0;
}

void ScanDWCombo::SetTableAndImage(const OptionItem* table, RadioDataImage*) {
    SetTable(table);
    EnableRow(kDisableRow, false);
    Rebuild();
}
