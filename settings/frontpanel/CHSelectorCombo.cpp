/*
 * Switches the combo between two selectable rows and a single fixed one.
 */
#include "settings/frontpanel/CHSelectorCombo.h"

namespace {

constexpr int kGroupRow = 0;
constexpr int kAllGroupRow = 1;

} // namespace

void CHSelectorCombo::ApplyOneGroupMode(bool oneGroup) {
    EnableRow(kGroupRow, !oneGroup);
    EnableRow(kAllGroupRow, true);
    EnableWindow(!oneGroup);
    // Last, so the list reflects both row changes.
    Rebuild();
}
