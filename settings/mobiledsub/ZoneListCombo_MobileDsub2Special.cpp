/*
 * Puts "Not Used" ahead of the group rows and starts the paired channel combo on group 0.
 */
#include "settings/mobiledsub/ZoneListCombo_MobileDsub2Special.h"

ZoneListCombo_MobileDsub2Special::ZoneListCombo_MobileDsub2Special(
    ChListCombo_MobileDsub2Special* channelCombo, const std::string* notUsedText)
    : ZoneListCombo(channelCombo), m_notUsedText(notUsedText) {}

bool ZoneListCombo_MobileDsub2Special::Attach(const OptionTable& zoneNumbers, const OptionTable& channelTable,
                                              RadioDataImage* image) {
    ZoneListCombo::Attach(zoneNumbers, channelTable, image);
    // The combo lets go of its table before m_rows is refilled, since the refill can move the rows
    // it would be reading.
    DetachTable();
    m_rows.assign(1, OptionItem{kChSwitchNotUsedZone, *m_notUsedText, {}});
    m_rows.insert(m_rows.end(), m_zoneRows.begin(), m_zoneRows.end());
    SetTable(m_rows.data());
    return m_channelCombo->SelectZone(0, false);
}

void ZoneListCombo_MobileDsub2Special::Rebuild() {
    DisableKey(kNotUsedZoneKey);
    DynamicItemChangeComboBox::Rebuild();
}
