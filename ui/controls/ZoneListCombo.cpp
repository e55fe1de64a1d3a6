/*
 * Turns an image's groups into combo rows and keeps the channel combo in step with the chosen
 * group. Attach reads the image and fills both combos; after that each selection goes through
 * OnSelChange, which asks the channel combo to show the group in the way the link mode wants. Only
 * an accepted choice moves m_lastZone, and OnUserSelChange relies on that to go back after a
 * refusal. The two functions at the end deal with the image blocks the rows are made from.
 */
#include "ui/controls/ZoneListCombo.h"

#include "data/channels/AllocationBits.h"
#include "data/groups/ZoneQueries.h"
#include "resources/ResourceIds.h"
#include "share/text/TextHelpers.h"
#include "ui/language/TranslatedMessageBox.h"

namespace {

constexpr unsigned kNoPriorityChannelText = IDS_NO_PRIORITY_CH; // "No Priority CH!"
constexpr unsigned kNoActiveChannelText = IDS_NO_ACTIVE_CH;     // "No Active CH!"
constexpr unsigned kProgramTitle = IDS_PROGRAM_TITLE;
constexpr int kZoneTagWidth = 8;
// The label of the one row ChannelOnly offers: the group is not the user's to see.
const char* const kHiddenGroupLabel = "   ";

OptionItem NotUsedZoneRow() {
    return OptionItem{kNotUsedZoneKey, "Not Used", {}};
}

OptionItem EndRow() {
    return OptionItem{kOptionEnd, {}, {}};
}

} // namespace

ZoneListCombo::ZoneListCombo(ChListCombo* channelCombo) : m_channelCombo(channelCombo) {
    m_zoneKind.fill(255);
    m_zoneRows.fill(NotUsedZoneRow());
    // The array has one slot more than there are groups, so a full list still has its end row.
    m_zoneRows[kZoneCount] = EndRow();
    AddReflectHandler(MessageMap::Kind::ReflectCommand, CBN_SELCHANGE,
                      [this](MessageCall&) { return OnUserSelChange() != 0; });
}

std::string ZoneListCombo::GetZoneShortLabel(int zone) {
    return ZoneNumberRow(zone).label;
}

std::string ZoneListCombo::GetZoneLabel(int zone) {
    return ZoneNumberRow(zone).label + " :" + GetZoneTag(zone, true);
}

bool ZoneListCombo::Attach(const OptionTable& zoneNumbers, const OptionTable& channelTable,
                           RadioDataImage* image) {
    m_image = image;
    m_zoneNumbers = &zoneNumbers;
    m_zoneCount = GetZoneCountLimit(image);
    // The kinds are read here only; later builds of the rows use these stored values.
    for (int zone = 0; zone < m_zoneCount; ++zone)
        m_zoneKind[static_cast<std::size_t>(zone)] = GetZoneKind(zone, image);
    // Must come before BuildZoneRows, which has this combo fill the channel rows of each group.
    m_channelCombo->Attach(channelTable.data(), image);
    BuildZoneRows();
    SetTable(m_zoneRows.data());
    return m_channelCombo->SelectZone(0, false);
}

void ZoneListCombo::Rebuild() {
    // Every unused row shares this one key, so a single call takes them all out before the list is
    // filled.
    DisableKey(kNotUsedZoneKey);
    DynamicItemChangeComboBox::Rebuild();
    SelectFirstItemIfNone();
}

// A refusal returns early and so leaves m_lastZone at the group accepted before. The keep flag is
// handed on to the channel combo.
int ZoneListCombo::OnSelChange() {
    const int key = GetSelectedKey();
    switch (m_linkMode) {
    case kZoneLinkFixed:
        if (!m_channelCombo->ShowPresetChannelOnly(key, m_keepChannel)) {
            ReportNoPriorityChannel();
            return 0;
        }
        break;
    case kZoneLinkZoneOnly:
        if (key == kOptionEnd) {
            ReportNoPriorityChannel();
            return 0;
        }
        // The group's channels are listed first, so that its PRI-2 channel can then be selected
        // among them. The result of the listing does not decide acceptance here.
        m_channelCombo->SelectZone(key, m_keepChannel);
        m_channelCombo->SelectZonePri2Channel(key);
        break;
    case kZoneLinkDisabled:
        // The end key stands for no group, so the channel combo is given none; this mode does not
        // refuse.
        m_channelCombo->SelectZone(kOptionEnd, m_keepChannel);
        break;
    default: // Selectable and ChannelOnly
        if (!m_channelCombo->SelectZone(key, m_keepChannel)) {
            ReportNoActiveChannel();
            return 0;
        }
        break;
    }
    m_lastZone = key;
    return 1;
}

int ZoneListCombo::OnUserSelChange() {
    // Taken before OnSelChange, which can change the channel selection and, on a refusal, disables
    // both combos.
    const int chosen = GetSelectedKey();
    const int channelKey = m_channelCombo->GetSelectedChannelKey();
    const bool channelEnabled = m_channelCombo->IsWindowEnabled() != FALSE;
    if (OnSelChange() != 0)
        return 1;
    // If the last group is no longer in the list, the refused choice stays selected and both
    // combos stay disabled.
    if (!SelectKey(m_lastZone)) {
        SelectKey(chosen);
        return 0;
    }
    const bool messages = m_showMessages;
    m_showMessages = false;
    const bool served = OnSelChange() != 0;
    m_showMessages = messages;
    if (served) {
        // Say group 2 was on show and the user picked 5, which was refused. Group 2 has just been
        // served again, and now its earlier channel is selected too.
        m_channelCombo->SelectKey(channelKey);
        m_channelCombo->OnSelChange();
        EnableWindow(TRUE);
        // Gets its earlier state rather than TRUE, since in ZoneOnly the channel combo was
        // disabled before the choice.
        m_channelCombo->EnableWindow(channelEnabled);
    }
    // Still 0 after a successful return to the old group, because the user's own choice was
    // refused.
    return 0;
}

std::string ZoneListCombo::GetZoneTag(int zone, bool fit) {
    const std::string tag = GetZoneTagText(m_image, zone);
    return fit ? EllipsizeText(tag, kZoneTagWidth) : tag;
}

void ZoneListCombo::BuildZoneRows() {
    if (!m_image)
        return;
    m_zoneCount = GetZoneCountLimit(m_image);
    // Found afresh: the preset channel may have changed since the last build.
    m_presetZone = -1;
    for (int zone = 0; zone < m_zoneCount; ++zone) {
        OptionItem& row = m_zoneRows[static_cast<std::size_t>(zone)];
        // Skipped groups do not have their channel rows filled, and they cannot become the preset
        // group.
        if (m_zoneKind[static_cast<std::size_t>(zone)] == kZoneKindLtr || IsZoneEmpty(m_image, zone)) {
            row = NotUsedZoneRow();
            continue;
        }
        // The call stands first in the condition because it has to run for each group in use; with
        // the operands swapped, groups after the preset one would not be filled. The first match
        // wins: of groups 2 and 5, 2 is kept.
        if (m_channelCombo->FillZoneChannelRows(zone) && m_presetZone < 0)
            m_presetZone = zone;
        const bool hidden = zone == 0 && m_linkMode == kZoneLinkChannelOnly;
        row = OptionItem{ZoneNumberRow(zone).key, hidden ? kHiddenGroupLabel : GetZoneLabel(zone), {}};
    }
}

void ZoneListCombo::ClearZoneRows() {
    if (!m_image)
        return;
    const int groups = GetZoneCountLimit(m_image);
    for (int zone = 0; zone < groups; ++zone)
        m_zoneRows[static_cast<std::size_t>(zone)] = NotUsedZoneRow();
    // Shortens the list to the current group count. BuildZoneRows writes no end row, so it depends
    // on this one or the constructor's.
    m_zoneRows[static_cast<std::size_t>(groups)] = EndRow();
    m_presetZone = -1;
}

void ZoneListCombo::ReportNoPriorityChannel() {
    Report(kNoPriorityChannelText);
}

void ZoneListCombo::ReportNoActiveChannel() {
    Report(kNoActiveChannelText);
}

const OptionItem& ZoneListCombo::ZoneNumberRow(int zone) const {
    // Static, so the reference returned for a group outside the table stays valid after the call.
    static const OptionItem kEnd = EndRow();
    if (!m_zoneNumbers || zone < 0 || zone >= static_cast<int>(m_zoneNumbers->size()))
        return kEnd;
    return (*m_zoneNumbers)[static_cast<std::size_t>(zone)];
}

void ZoneListCombo::Report(unsigned textId) {
    if (m_showMessages)
        TranslatedMessageBox(kProgramTitle, GetParent(), textId, MB_OK | MB_ICONEXCLAMATION);
    EnableWindow(FALSE);
    m_channelCombo->EnableWindow(FALSE);
}

std::optional<std::uint16_t> LackedZoneComboSource(const RadioDataImage* image) {
    static constexpr std::uint16_t kSources[] = {5, 25, 26, 27};
    // Gives the first block lacking in this order: with 25 and 27 missing, the result is 25.
    for (const std::uint16_t id : kSources)
        if (!image->Holds(id))
            return id;
    return std::nullopt;
}

// Called for the reads themselves. The sum only gives their results a use, and its value means
// nothing; group 0, entry 0 and channel 0 stand in for the rest.
void ReadZoneComboSource(const RadioDataImage* image) {
    std::uint32_t read = static_cast<std::uint32_t>(GetZoneCountLimit(image));
    read += static_cast<std::uint32_t>(GetZoneKind(0, image));
    read += IsZoneEmpty(image, 0) ? 1u : 0u;
    read += GetZoneListEntry(image, 0, 0);
    read += static_cast<std::uint32_t>(GetChAllocBit(image, 0));
    static_cast<void>(read);
}
