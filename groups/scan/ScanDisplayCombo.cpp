/*
 * Takes the table and rebuilds the list; the image goes unused.
 */
#include "groups/scan/ScanDisplayCombo.h"

void ScanDisplayCombo::SetTableAndImage(const OptionItem* table, RadioDataImage*) {
    SetTable(table);
    Rebuild();
}
