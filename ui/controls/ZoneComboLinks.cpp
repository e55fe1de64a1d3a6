/*
 * Puts a group and channel combo pair into a mode by looking up one table row and running the same
 * steps for each mode. The steps set the mode and the enabled states, rebuild and filter the group
 * rows, and finish with the group combo's selection handler, whose verdict is returned. The state
 * lives in the combo itself: its mode, last group, message switch and keep flag. RefreshZoneCombo
 * goes through the same steps after reading the image again.
 */
#include "ui/controls/ZoneComboLinks.h"

#include "ui/controls/ZoneListCombo.h"

namespace {

// What a mode does to the pair, and which group rows it offers.
struct ZoneLinkRule {
    bool zoneComboEnabled;
    bool channelComboEnabled;
    bool clearChannelSelection;
    // Asked once per group row after the rows are built, since the answers rest on what that build
    // found.
    bool (*offered)(const ZoneListCombo& combo, int zone);
};

// Indexed by the ZoneLinkMode value, so the rows must stay in the order of that enum.
const ZoneLinkRule kLinkRules[] = {
    // Selectable
    {true, true, false,
     [](const ZoneListCombo& combo, int zone) {
         return combo.GetChannelCombo()->ZoneHasUsableChannel(zone);
     }},
    // Fixed
    {false, false, false,
     [](const ZoneListCombo& combo, int zone) {
         // A row key is compared with a group index, which works because the number table's keys
         // are the group numbers. An unused row has key 254 and does not match the -1 of no preset
         // group.
         return combo.GetZoneRows()[zone].key == combo.GetPresetZone();
     }},
    // ZoneOnly
    {true, false, true,
     [](const ZoneListCombo& combo, int zone) {
         return combo.GetChannelCombo()->HasUsablePri2Channel(zone);
     }},
    // ChannelOnly
    {false, true, false, [](const ZoneListCombo&, int zone) { return zone == 0; }},
    // Disabled
    {false, false, true, [](const ZoneListCombo&, int) { return false; }},
};

bool LinkZoneCombo(ZoneListCombo* combo, ZoneLinkMode mode, bool keep) {
    const ZoneLinkRule& rule = kLinkRules[mode];
    ChListCombo* channels = combo->GetChannelCombo();
    // Set before the rows are built and the handler runs: the build picks the blank label by the
    // mode, and the handler switches on it.
    combo->SetLinkMode(mode);
    // Enabling comes before the handler, because a refusal there disables both combos and must
    // have the last word.
    combo->EnableWindow(rule.zoneComboEnabled);
    channels->EnableWindow(rule.channelComboEnabled);
    if (rule.clearChannelSelection)
        channels->SetCurSel(-1);
    // Fills the channel rows and finds the preset group that the filter below asks about.
    combo->BuildZoneRows();
    combo->SetTable(combo->GetZoneRows());
    for (int zone = 0; zone < combo->GetZoneCount(); ++zone)
        combo->EnableRow(zone, rule.offered(*combo, zone));
    combo->Rebuild();
    return ApplyZoneComboLink(combo, keep);
}

// The group last accepted and the remembered channel selected again. When
// the mode no longer offers that group, the choice the handler has just
// accepted stays: selecting no group would refuse what was accepted.
void ReselectLastZone(ZoneListCombo* combo, int acceptedKey) {
    // Say the last group was 3 and the handler has just accepted 0. If 3 is still offered it is
    // selected and served again below; if not, 0 stays and becomes the last group.
    if (!combo->SelectKey(combo->GetLastZone())) {
        combo->SelectKey(acceptedKey);
        combo->SetLastZone(acceptedKey);
        return;
    }
    combo->OnSelChange();
    combo->GetChannelCombo()->SelectChListComboChannel();
}

} // namespace

bool LinkZoneComboSelectable(ZoneListCombo* combo, bool keep) {
    return LinkZoneCombo(combo, kZoneLinkSelectable, keep);
}

bool LinkZoneComboFixed(ZoneListCombo* combo, bool keep) {
    return LinkZoneCombo(combo, kZoneLinkFixed, keep);
}

bool LinkZoneComboZoneOnly(ZoneListCombo* combo, bool keep) {
    return LinkZoneCombo(combo, kZoneLinkZoneOnly, keep);
}

bool LinkZoneComboChannelOnly(ZoneListCombo* combo) {
    return LinkZoneCombo(combo, kZoneLinkChannelOnly, false);
}

bool LinkZoneComboDisabled(ZoneListCombo* combo, bool keep) {
    return LinkZoneCombo(combo, kZoneLinkDisabled, keep);
}

bool ApplyZoneComboLink(ZoneListCombo* combo, bool keep) {
    const bool messages = combo->GetShowMessages();
    const int lastZone = combo->GetLastZone();
    if (keep) {
        combo->SetShowMessages(false);
        combo->SetKeepChannel(true);
    }
    // An accepted choice overwrites the last group, which is why it was saved above and is put
    // back below when keep is set.
    const bool accepted = combo->OnSelChange() == 1;
    combo->SetKeepChannel(false);
    if (keep) {
        const int acceptedKey = combo->GetLastZone();
        combo->SetLastZone(lastZone);
        combo->SetShowMessages(messages);
        if (accepted)
            ReselectLastZone(combo, acceptedKey);
    }
    return accepted;
}

void RefreshZoneCombo(ZoneListCombo* combo) {
    if (!combo->GetImage())
        return;
    ChListCombo* channels = combo->GetChannelCombo();
    // Old rows and the preset group go first, then the channel combo reads the image again, and
    // only then are the group rows built from it.
    combo->ClearZoneRows();
    channels->Attach(channels->GetChannelTable(), combo->GetImage());
    combo->BuildZoneRows();
    combo->SetTable(combo->GetZoneRows());
    const bool messages = combo->GetShowMessages();
    combo->SetShowMessages(false);
    const int mode = combo->GetLinkMode();
    // A mode outside the enum, such as -1 or 7, is treated as Disabled, which keeps the table
    // index in range.
    LinkZoneCombo(combo,
                  mode >= kZoneLinkSelectable && mode < kZoneLinkDisabled ? static_cast<ZoneLinkMode>(mode)
                                                                          : kZoneLinkDisabled,
                  false);
    combo->SetShowMessages(messages);
}
