/*
 * Passes the chosen 1 Group Mode on to the linked CH Selector combo.
 */
#include "settings/frontpanel/OneGroupModeCombo.h"

#include "settings/frontpanel/CHSelectorCombo.h"

OneGroupModeCombo::OneGroupModeCombo() {
    RouteSelChange();
}

int OneGroupModeCombo::OnSelChange() {
    // Until Link is called there is nothing to update.
    if (m_chSelector)
        m_chSelector->ApplyOneGroupMode(GetSelectedKey() == kEnable);
    return 0;
}
