/*
 * Keeps the power-on condition and its linked group and channel pair in step. Setup takes out the
 * conditions this radio lacks; each later selection links the pair through ApplyCondition, and the
 * last condition accepted is remembered as the one to return to.
 */
#include "settings/misc/PowerOnCondCombo.h"

#include "data/radio/FirmwareVersions.h"
#include "settings/misc/MiscDisplayRules.h"
#include "ui/controls/ZoneComboLinks.h"
#include "ui/controls/ZoneListCombo.h"

namespace {

constexpr int kChannelPosition = 1;
constexpr int kGroup01 = 5;
constexpr int kGroupScan = 17;
constexpr int kFollowMeScan = 19;

} // namespace

PowerOnCondCombo::PowerOnCondCombo(ZoneListCombo* zoneCombo) : m_zoneCombo(zoneCombo) {
    RouteSelChange();
}

void PowerOnCondCombo::Setup(const OptionItem* table, const RadioDataImage* image) {
    SetTable(table);
    for (int key : {kChannelPosition, kPowerOnChannel, kGroup01, kGroupScan})
        DisableKey(key);
    if (!HasPri1Display(image))
        DisableKey(kPri1Channel);
    if (CompareCpuVersion(1, 9, 0, 1, image) < 0)
        DisableKey(kFollowMeScan);
    Rebuild();
}

int PowerOnCondCombo::OnSelChange() {
    const int key = GetSelectedKey();
    if (!m_groupsHeld) {
        m_lastAccepted = key;
        return 1;
    }
    if (ApplyCondition(key, false)) {
        m_lastAccepted = key;
        return 1;
    }
    // If 3 was accepted and 4 is refused, the combo returns to 3 and links it again; if that fails
    // too, it ends on 0.
    SelectKey(m_lastAccepted);
    if (ApplyCondition(m_lastAccepted, true))
        return 1;
    SelectKey(kBackup);
    ApplyCondition(kBackup, false);
    m_lastAccepted = kBackup;
    return 1;
}

bool PowerOnCondCombo::ApplyCondition(int key, bool keep) {
    switch (key) {
    case kPri1Channel:
        // The flag serves one link: later ones skip the refresh until RequestRefresh sets it
        // again.
        if (m_refresh) {
            m_refresh = false;
            RefreshZoneCombo(m_zoneCombo);
        }
        return LinkZoneComboFixed(m_zoneCombo, keep);
    case kPri2Channel:
        return LinkZoneComboZoneOnly(m_zoneCombo, keep);
    case kPowerOnChannel:
        return LinkZoneComboSelectable(m_zoneCombo, keep);
    default:
        return LinkZoneComboDisabled(m_zoneCombo, keep);
    }
}
