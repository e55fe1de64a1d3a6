/*
 * Fills the channel combo of one switch table row and keeps that row's claim on a group position
 * in the list shared with the other rows. SelectZone filters the group's rows against the shared
 * list, and OnSelChange releases the old claim and records the new one. The claim is stored apart
 * from the shown group and changes only in OnSelChange.
 */
#include "settings/mobiledsub/ChListCombo_MobileDsub2Special.h"

#include <algorithm>

namespace {

bool IsGroup(int zone) {
    return zone >= 0 && zone < kZoneCount;
}

} // namespace

ChListCombo_MobileDsub2Special::ChListCombo_MobileDsub2Special(ChSwitchUsedChannelLists* used,
                                                               const std::string* notUsedText)
    : m_used(used), m_notUsedText(notUsedText) {
    // The page hears the focus too: it shows the row's channel in the related items.
    AddReflectHandler(MessageMap::Kind::ReflectCommand, CBN_SETFOCUS, [this](MessageCall&) {
        // Other rows may have taken or released positions since this list was built, so it is
        // filtered again on focus.
        ReshowZone();
        return false;
    });
}

bool ChListCombo_MobileDsub2Special::SelectZone(int zone, bool keep) {
    if (zone < 0) {
        ShowNoZone();
        return false;
    }
    m_shownZone = zone;
    // The rows are rebuilt below: the combo must not read the old ones meanwhile.
    DetachTable();
    m_rows.assign(1, OptionItem{kNoChannelKey, *m_notUsedText, {}});
    if (IsGroup(zone) && m_image) {
        const OptionTable& groupRows = m_zoneRows[static_cast<std::size_t>(zone)];
        // The smaller of the two counts bounds the loop, so no slot beyond the group's size is
        // read.
        const int members = std::min(GetZoneChannelCount(zone, m_image), ZoneSlotCount(zone));
        for (int slot = 0; slot < members; ++slot) {
            const OptionItem& row = groupRows[static_cast<std::size_t>(slot)];
            if (!IsHeldElsewhere(zone, row.key))
                m_rows.push_back(row);
        }
    }
    // The end row goes in before data() is taken below, because a push_back may move the vector's
    // storage.
    m_rows.push_back(OptionItem{kOptionEnd, {}, {}});
    const int keyBefore = m_selectedKey;
    SetTable(m_rows.data());
    TakeSelection(keyBefore, keep);
    return AnyRowEnabled();
}

void ChListCombo_MobileDsub2Special::Rebuild() {
    DisableKey(kNotUsedChannelKey);
    DynamicItemChangeComboBox::Rebuild();
}

int ChListCombo_MobileDsub2Special::OnSelChange() {
    // Before the first registration the group is -1, and for "Not Used" it is 255; neither has a
    // list to index.
    if (IsGroup(m_registeredZone)) {
        std::vector<int>& held = (*m_used)[static_cast<std::size_t>(m_registeredZone)];
        held.erase(std::remove(held.begin(), held.end(), m_registeredKey), held.end());
    }
    const int key = GetSelectedKey();
    m_registeredZone = m_shownZone;
    m_registeredKey = key;
    // "Not Used" and no selection hold no position.
    if (IsGroup(m_shownZone) && key >= 0 && key != kNoChannelKey) {
        std::vector<int>& held = (*m_used)[static_cast<std::size_t>(m_shownZone)];
        if (std::find(held.begin(), held.end(), key) == held.end())
            held.push_back(key);
    }
    m_selectedKey = key;
    return 1;
}

void ChListCombo_MobileDsub2Special::ReshowZone() {
    SelectZone(m_shownZone, false);
}

bool ChListCombo_MobileDsub2Special::IsHeldElsewhere(int zone, int key) const {
    // The row's own position is in the shared list too, and without this exception it would vanish
    // from its own combo.
    if (zone == m_registeredZone && key == m_registeredKey)
        return false;
    const std::vector<int>& held = (*m_used)[static_cast<std::size_t>(zone)];
    return std::find(held.begin(), held.end(), key) != held.end();
}
