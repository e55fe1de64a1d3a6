#include "settings/directch/ChListCombo_DirectCHSpecial.h"

#include "share/language/Translation.h"

ChListCombo_DirectCHSpecial::ChListCombo_DirectCHSpecial(DirectChChosenChannels* chosen) : m_chosen(chosen) {
    // Returning false lets the dialog hear the focus too (its related items).
    AddReflectHandler(MessageMap::Kind::ReflectCommand, CBN_SETFOCUS, [this](MessageCall&) {
        Refresh();
        return false;
    });
}

bool ChListCombo_DirectCHSpecial::SelectZone(int zone, bool keep) {
    if (!IsZone(zone) && zone != kDirectChDisableGroup) {
        // A refresh then keeps the list empty.
        m_currentZone = kOptionEnd;
        ShowNoZone();
        return false;
    }
    m_currentZone = zone;
    m_directRows.clear();
    m_directRows.push_back({kDirectChDisableChannel, GetCommonWordText("Disable"), ""});
    if (IsZone(zone)) {
        const OptionTable& members = m_zoneRows[static_cast<std::size_t>(zone)];
        for (const OptionItem& row : members)
            if (row.key != kOptionEnd && IsOffered(zone, row.key))
                m_directRows.push_back(row);
    }
    m_directRows.push_back({kOptionEnd, "", ""});
    const int keyBefore = m_selectedKey;
    SetTable(m_directRows.data());
    TakeSelection(keyBefore, keep);
    return AnyRowEnabled();
}

// A position another row chose is left out; this row's own choice stays.
bool ChListCombo_DirectCHSpecial::IsOffered(int zone, int key) const {
    const bool own = zone == m_previousZone && key == m_previousKey;
    return own || !m_chosen->Contains(zone, key);
}

void ChListCombo_DirectCHSpecial::Rebuild() {
    DisableKey(kNotUsedChannelKey);
    DynamicItemChangeComboBox::Rebuild();
}

int ChListCombo_DirectCHSpecial::OnSelChange() {
    m_chosen->Remove(m_previousZone, m_previousKey);
    const int key = GetSelectedKey();
    m_previousZone = m_currentZone;
    m_previousKey = key;
    // Nothing chosen and "Disable" name no channel another row could take.
    if (key != kOptionEnd && key != kDirectChDisableChannel)
        m_chosen->Add(m_currentZone, key);
    m_selectedKey = key;
    return 1;
}

bool ChListCombo_DirectCHSpecial::Refresh() {
    return SelectZone(m_currentZone, false);
}
