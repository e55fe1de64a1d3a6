#include "settings/emergency/EmgZoneListCombo.h"

EmgZoneListCombo::EmgZoneListCombo(EmgChListCombo* channelCombo) : ZoneListCombo(channelCombo) {}

std::string EmgZoneListCombo::GetZoneLabel(int zone) {
    return ZoneNumberRow(zone).label + ":" + GetZoneTag(zone, false);
}

const OptionItem* EmgZoneListCombo::ShowGroupChannels(int group) {
    static const OptionItem kNone[] = {{kOptionEnd, "", ""}};
    // A group the list lacks would leave the last group's rows in the channel combo.
    if (!SelectKey(group))
        return kNone;
    OnSelChange();
    const OptionItem* rows = m_channelCombo->GetSourceTable();
    return rows ? rows : kNone;
}
