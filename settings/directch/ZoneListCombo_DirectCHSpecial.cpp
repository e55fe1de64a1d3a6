/*
 * Puts "Disable" ahead of the group rows and starts the channel combo on group 0. The base class
 * attaches first; its m_zoneRows are then copied into the longer list that the combo shows.
 */
#include "settings/directch/ZoneListCombo_DirectCHSpecial.h"

#include "share/language/Translation.h"

#include <algorithm>

ZoneListCombo_DirectCHSpecial::ZoneListCombo_DirectCHSpecial(ChListCombo_DirectCHSpecial* channelCombo)
    : ZoneListCombo(channelCombo) {}

bool ZoneListCombo_DirectCHSpecial::Attach(const OptionTable& zoneNumbers, const OptionTable& channelTable,
                                           RadioDataImage* image) {
    ZoneListCombo::Attach(zoneNumbers, channelTable, image);
    m_specialRows[0] = OptionItem{kDirectChDisableGroup, GetCommonWordText("Disable"), {}};
    // Row n of m_zoneRows lands at n + 1, behind "Disable".
    std::copy(m_zoneRows.begin(), m_zoneRows.end(), m_specialRows.begin() + 1);
    SetTable(m_specialRows.data());
    return m_channelCombo->SelectZone(0, false);
}

void ZoneListCombo_DirectCHSpecial::Rebuild() {
    DisableKey(kNotUsedZoneKey);
    DynamicItemChangeComboBox::Rebuild();
}

int ZoneListCombo_DirectCHSpecial::OnUserSelChange() {
    return OnSelChange();
}
