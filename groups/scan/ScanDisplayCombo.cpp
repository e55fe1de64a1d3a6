#include "groups/scan/ScanDisplayCombo.h"

void ScanDisplayCombo::SetTableAndImage(const OptionItem* table, RadioDataImage* image) {
    m_image = image;
    SetTable(table);
    Rebuild();
}
