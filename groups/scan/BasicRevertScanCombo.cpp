#include "groups/scan/BasicRevertScanCombo.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "settings/misc/MiscDisplayRules.h"
#include "ui/controls/ZoneComboLinks.h"

namespace {

// Rows of the revert table.
constexpr int kPri1Row = 0;
constexpr int kChPositionRow = 2;
constexpr int kCurrentChRow = 3;
constexpr int kVoteRow = 6;
// The radio information, which holds the display type.
constexpr std::uint16_t kRevertRadioInformation = 5;

} // namespace

BasicRevertScanCombo::BasicRevertScanCombo(ZoneListCombo* groupCombo, bool routeSelChange)
    : m_groupCombo(groupCombo) {
    if (routeSelChange)
        RouteSelChange();
}

// Data that lack the radio information give no display to choose rows by:
// every row but Vote is offered, and a choice there is one made on the blank.
void BasicRevertScanCombo::SetTableAndImage(const OptionItem* table, RadioDataImage* image) {
    m_image = image;
    SetTable(table);
    if (image->Holds(kRevertRadioInformation)) {
        if (!HasPri1Display(image))
            EnableRow(kPri1Row, false);
        const bool noDisplay = GetRadioInfoDisplayType(image) == 0;
        EnableRow(kChPositionRow, noDisplay);
        EnableRow(kCurrentChRow, !noDisplay);
    }
    EnableRow(kVoteRow, false);
    Rebuild();
}

int BasicRevertScanCombo::OnSelChange() {
    const int key = GetSelectedKey();
    if (!m_groupsHeld) {
        m_currentKey = key;
        return 1;
    }
    if (ApplyRevertLinkMode(key, false, this)) {
        m_currentKey = key;
        return 1;
    }
    SelectKey(m_currentKey);
    if (ApplyRevertLinkMode(m_currentKey, true, this))
        return 1;
    SelectKey(m_defaultKey);
    ApplyRevertLinkMode(m_defaultKey, false, this);
    m_currentKey = m_defaultKey;
    return 1;
}

bool ApplyRevertLinkMode(int key, bool keep, BasicRevertScanCombo* revertCombo) {
    ZoneListCombo* group = revertCombo->GetGroupCombo();
    switch (key) {
    case BasicRevertScanCombo::kPri1Key:
        return LinkZoneComboFixed(group, keep);
    case BasicRevertScanCombo::kSelectKey:
        return LinkZoneComboSelectable(group, keep);
    default:
        return LinkZoneComboDisabled(group, keep);
    }
}
