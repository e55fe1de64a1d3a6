/*
 * Turns the groups of a radio image into rows of a channel combo, one row table per group. Attach
 * comes first: it stores the image, presets and group kinds and sizes the tables.
 * FillZoneChannelRows then writes a group's usable members into its table, and SelectZone or
 * ShowPresetChannelOnly makes the combo show that table. The remembered key is held apart from the
 * list's own selection, so it can outlive a change of group and be applied later by
 * SelectChListComboChannel.
 */
#include "ui/controls/ChListCombo.h"

#include "data/channels/ChannelClipboard.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/groups/ZoneQueries.h"
#include "share/language/Translation.h"

#include <algorithm>
#include <cstdio>

namespace {

const char* const kNotUsed = "Not Used";

OptionItem NotUsedRow() {
    return OptionItem{kNotUsedChannelKey, kNotUsed, {}};
}

// The prefix of the kind (none for a kind without one) and the slot's
// number from 1: "CH001".
std::string SlotName(const OptionItem* prefixes, int kind, int slot) {
    char number[16];
    // Three digits are a minimum, not a limit: slot 0 gives "001" and slot 1023 gives "1024".
    std::snprintf(number, sizeof number, "%03d", slot + 1);
    return GetOptionLabel(prefixes, kind) + number;
}

} // namespace

ChListCombo::ChListCombo() {
    // 255 is also what ZoneKind answers for a group out of range; it has no row in the prefix
    // table.
    m_zoneKinds.fill(255);
    // Each table needs its end row from the start, since ZoneSlotCount takes the size minus one:
    // one row gives 0 slots.
    for (OptionTable& rows : m_zoneRows)
        rows.assign(1, OptionItem{kOptionEnd, {}, {}});
    m_prefixes = MakeOptionTable({{0, "CH"}, {1, "LTR"}, {2, "PPT"}});
    for (OptionItem& row : m_prefixes)
        if (row.key != kOptionEnd)
            row.label = GetCommonWordText(row.label);
    RouteSelChange();
}

std::string ChListCombo::FormatChannelName(int zone, int slot) {
    return SlotName(m_prefixes.data(), ZoneKind(zone), slot);
}

std::string ChListCombo::FormatChannelItem(int zone, int slot, int channel) {
    const std::string tag =
        ZoneKind(zone) == kZoneKindLtr ? std::string() : GetComboChannelTag(*this, channel);
    return SlotName(m_prefixes.data(), ZoneKind(zone), slot) + " :" + tag;
}

// The image is stored before ResetZoneRows runs, because that reads the member counts through
// m_image.
void ChListCombo::Attach(const OptionItem* channelTable, RadioDataImage* image) {
    m_channelTable = channelTable;
    m_image = image;
    m_channelLimit = static_cast<int>(GetRadioInfoMaxCh(image));
    m_presetChannel = static_cast<int>(GetSelectedChannel(image));
    ResetZoneRows();
    m_presetLtrChannel = kNoChannelKey;
    for (int zone = 0; zone < kZoneCount; ++zone)
        m_zoneKinds[static_cast<std::size_t>(zone)] = GetZoneKind(zone, image);
}

void ChListCombo::ResetZoneRows() {
    // The shown group's rows are about to be freed.
    DetachTable();
    for (int zone = 0; zone < kZoneCount; ++zone) {
        const int slots = m_image ? GetZoneChannelCount(zone, m_image) : 0;
        OptionTable& rows = m_zoneRows[static_cast<std::size_t>(zone)];
        // A group of 3 members gets 4 rows, the last being the end row; a null image leaves the
        // end row alone.
        rows.assign(static_cast<std::size_t>(slots), NotUsedRow());
        rows.push_back(OptionItem{kOptionEnd, {}, {}});
    }
}

bool ChListCombo::SelectZone(int zone, bool keep) {
    if (!IsZone(zone)) {
        ShowNoZone();
        return false;
    }
    // Saved first, because TakeSelection overwrites the remembered key with that of the newly
    // shown list.
    const int keyBefore = m_selectedKey;
    SetTable(m_zoneRows[static_cast<std::size_t>(zone)].data());
    TakeSelection(keyBefore, keep);
    return AnyRowEnabled();
}

void ChListCombo::Rebuild() {
    // Disabled before the base class rebuilds the list, so unused slots are already out when the
    // first item is selected.
    DisableKey(kNotUsedChannelKey);
    DynamicItemChangeComboBox::Rebuild();
    SelectFirstItemIfNone();
}

int ChListCombo::OnSelChange() {
    m_selectedKey = GetSelectedKey();
    return 1;
}

bool ChListCombo::FillZoneChannelRows(int zone) {
    if (!IsZone(zone) || !m_image)
        return false;
    OptionTable& rows = m_zoneRows[static_cast<std::size_t>(zone)];
    const int preset = GetPresetChannel(zone);
    // The image's count may differ from the one the rows were made for. With 5 members but 3 slots
    // only rows 0 to 2 are written, so the end row survives.
    const int members = std::min(GetZoneChannelCount(zone, m_image), ZoneSlotCount(zone));
    bool holdsPreset = false;
    for (int slot = 0; slot < members; ++slot) {
        const int channel = GetZoneMemberChannel(*this, zone, slot);
        OptionItem& row = rows[static_cast<std::size_t>(slot)];
        if (channel == kNoChannelKey) {
            row = NotUsedRow();
            continue;
        }
        row = OptionItem{slot, FormatChannelItem(zone, slot, channel), {}};
        // Unused members have left the loop body by now, so a preset of kNoChannelKey matches
        // nothing.
        holdsPreset = holdsPreset || channel == preset;
    }
    return holdsPreset;
}

bool ChListCombo::ShowPresetChannelOnly(int zone, bool keep) {
    if (!IsZone(zone)) {
        ShowNoZone();
        return false;
    }
    const int keyBefore = m_selectedKey;
    SetTable(m_zoneRows[static_cast<std::size_t>(zone)].data());
    const int preset = GetPresetChannel(zone);
    for (int slot = 0; slot < GetRowCount(); ++slot) {
        const int channel = GetZoneMemberChannel(*this, zone, slot);
        // The first test matters when the preset itself is kNoChannelKey: without it every unused
        // member would equal the preset and be enabled.
        EnableRow(slot, channel != kNoChannelKey && channel == preset);
    }
    Rebuild();
    TakeSelection(keyBefore, keep);
    return AnyRowEnabled();
}

void ChListCombo::SelectZonePri2Channel(int zone) {
    if (!HasUsablePri2Channel(zone))
        return;
    // A row's key is its member position, so the stored position serves directly as the key to
    // select.
    m_selectedKey = static_cast<int>(GetZonePri2Position(m_image, zone));
    SelectChListComboChannel();
}

bool ChListCombo::SelectChListComboChannel() {
    return SelectKey(m_selectedKey);
}

bool ChListCombo::ZoneHasUsableChannel(int zone) const {
    if (!IsZone(zone) || !m_image)
        return false;
    const int members = GetZoneChannelCount(zone, m_image);
    for (int slot = 0; slot < members; ++slot)
        if (GetZoneMemberChannel(*this, zone, slot) != kNoChannelKey)
            return true;
    return false;
}

bool ChListCombo::HasUsablePri2Channel(int zone) const {
    if (!IsZone(zone) || !m_image)
        return false;
    // A position past the group's members would name another group's channel.
    const auto position = static_cast<int>(GetZonePri2Position(m_image, zone));
    return position < GetZoneChannelCount(zone, m_image) &&
           GetZoneMemberChannel(*this, zone, position) != kNoChannelKey;
}

int ChListCombo::GetPresetChannel(int zone) const {
    return ZoneKind(zone) == kZoneKindLtr ? m_presetLtrChannel : m_presetChannel;
}

int ChListCombo::ZoneKind(int zone) const {
    return IsZone(zone) ? m_zoneKinds[static_cast<std::size_t>(zone)] : 255;
}

int ChListCombo::ZoneSlotCount(int zone) const {
    return IsZone(zone) ? static_cast<int>(m_zoneRows[static_cast<std::size_t>(zone)].size()) - 1 : 0;
}

bool ChListCombo::IsZone(int zone) {
    return zone >= 0 && zone < kZoneCount;
}

void ChListCombo::ShowNoZone() {
    // The table shown before stays attached; its rows are only disabled, so the rebuild finds
    // nothing to offer.
    for (int row = 0; row < GetRowCount(); ++row)
        EnableRow(row, false);
    Rebuild();
}

void ChListCombo::TakeSelection(int keyBefore, bool keep) {
    // Runs even with keep, so an override of OnSelChange still takes part; only the remembered key
    // is put back, not the list's selection.
    OnSelChange();
    if (keep)
        m_selectedKey = keyBefore;
}

bool ChListCombo::AnyRowEnabled() const {
    for (int row = 0; row < GetRowCount(); ++row)
        if (IsRowEnabled(row))
            return true;
    return false;
}
