/*
 * Sets the table, disables key 0 without a PRI-1 display, then rebuilds the list.
 */
#include "settings/misc/DWRevertChCombo.h"

#include "settings/misc/MiscDisplayRules.h"

namespace {
constexpr int kPri1 = 0;
}

void DWRevertChCombo::Setup(const OptionItem* table, const RadioDataImage* image) {
    SetTable(table);
    if (!HasPri1Display(image))
        DisableKey(kPri1);
    Rebuild();
}
