#pragma once
// The link modes of a group and channel combo pair (ZoneListCombo.h): a
// screen whose own setting decides the group and channel (the PRI-1
// channel, a group's stored channel) or needs none puts the pair into a
// mode. Each operation sets the mode, enables the two combos as the mode
// says, rebuilds the groups offered from the image and runs the group
// combo's selection handler; it returns whether the handler accepted.
//
// keep = true keeps the group last accepted and the remembered channel where
// the mode still offers them and shows no message; a refused choice still
// disables both combos. Owners fall back to their last accepted setting on
// false.
class ZoneListCombo;

// Both combos enabled; the groups with a usable channel; "No Active CH!".
bool LinkZoneComboSelectable(ZoneListCombo* combo, bool keep);
// Both disabled; the group of the preset channel, its row only; "No Priority CH!".
bool LinkZoneComboFixed(ZoneListCombo* combo, bool keep);
// The channel combo disabled; the groups whose PRI-2 position gives a usable
// channel, that channel selected; "No Priority CH!" without a group.
bool LinkZoneComboZoneOnly(ZoneListCombo* combo, bool keep);
// The group combo disabled; only the first group, labelled with blanks.
bool LinkZoneComboChannelOnly(ZoneListCombo* combo);
// Both disabled and empty, never a message.
bool LinkZoneComboDisabled(ZoneListCombo* combo, bool keep);

// Runs the group combo's selection handler as a link's last step; with keep,
// silently, then the last group and the remembered channel selected again.
bool ApplyZoneComboLink(ZoneListCombo* combo, bool keep);
// Reads the image into both combos again (after the PRI-1 channel changed)
// and applies the current mode anew, silently.
void RefreshZoneCombo(ZoneListCombo* combo);
