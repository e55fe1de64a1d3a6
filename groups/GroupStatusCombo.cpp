/*
 * Keeps a combo of group kinds in step with the radio image. Loading a group reads its stored
 * kind, shows it and has the pane apply it; a new choice goes the other way, into the image, then
 * into the channel selection derived from it, and last to the pane. Both paths find the group
 * through the label shown in the group combo and record the kind in m_lastKind, so choosing the
 * kind already shown writes nothing. An image and a shown group are needed before either path
 * reads or writes a kind.
 */
#include "groups/GroupStatusCombo.h"

#include "data/fields/settings/FlashAreaFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneMemberPositions.h"
#include "data/groups/ZoneQueries.h"
#include "data/groups/ZoneSelectionRules.h"
#include "data/types/DataTypeRegistry.h"
#include "data/types/HeldReads.h"
#include "groups/CZoneInfoDlg.h"
#include "groups/MainPaneOptionTables.h"
#include "resources/ResourceIds.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/controls/NamedDirectEdit.h"
#include "ui/language/TranslatedMessageBox.h"

#include <algorithm>

namespace {

constexpr int kPassportKind = 2;
constexpr int kCbKind = 3;
constexpr int kHighestKind = 6;
constexpr std::uint8_t kNoKind = 0xFF;
// Radios whose header code offers ZQ-Trunk groups.
constexpr std::uint32_t kTrunkHeaderCodes[] = {131, 132};
constexpr UINT kNoChannelsText = IDS_SET_CH_COUNT;
constexpr UINT kProgramTitle = IDS_PROGRAM_TITLE;
// A count rather than a flag, so that ShowingAgain objects may nest: the warning comes back only
// when the last of them is gone.
int g_showingAgain = 0;

} // namespace

GroupStatusCombo::ShowingAgain::ShowingAgain() {
    ++g_showingAgain;
}

GroupStatusCombo::ShowingAgain::~ShowingAgain() {
    --g_showingAgain;
}

GroupStatusCombo::GroupStatusCombo(CComboBox* groupCombo) : m_groupCombo(groupCombo) {
    RouteSelChange();
}

void GroupStatusCombo::SetTableAndImage(const OptionItem* table, RadioDataImage* image) {
    SetTable(table);
    m_image = image;
    // Passport and CB groups have no screens of their own here.
    for (int kind : {kPassportKind, kCbKind})
        DisableKey(kind);
    // Without an image the header counts as 0, which is not among the trunk codes, so ZQ-Trunk is
    // disabled.
    const std::uint32_t header = image ? GetByteArea519(image) : 0;
    if (std::find(std::begin(kTrunkHeaderCodes), std::end(kTrunkHeaderCodes), header) ==
        std::end(kTrunkHeaderCodes))
        DisableKey(kZoneKindTrunk);
    Rebuild();
}

int GroupStatusCombo::OnSelChange() {
    const int kind = GetSelectedKey();
    const int zone = SelectedGroup();
    if (kind == m_lastKind || zone < 0 || !m_image)
        return 1;
    m_lastKind = kind;
    auto* pane = dynamic_cast<CZoneInfoDlg*>(GetParent());
    const NamedDirectEdit edit(m_image, pane != nullptr ? pane->SettingName(kZoneStatusLabel) : std::string());
    // A key outside 0 to 6 is stored as 0xFF: -1 becomes 255, while 6 stays 6.
    SetZoneStatus(m_image, zone,
                  kind >= 0 && kind <= kHighestKind ? static_cast<std::uint32_t>(kind) : kNoKind);
    DeriveZoneChannelSelection(m_image);
    if (kind == kZoneKindTrunk || GetSixteenMemberFlag(m_image) == 1)
        PackLtrRfZoneMembers(zone, m_image);
    ApplyToPane();
    return 1;
}

void GroupStatusCombo::LoadFromImage() {
    // The table is set again because the kinds on offer depend on the image's header, which may
    // have changed since the last load.
    SetTableAndImage(GetSourceTable(), m_image);
    const int zone = SelectedGroup();
    if (zone < 0 || !m_image)
        return;
    const int channels = static_cast<int>(GetRadioInfoMaxCh(m_image));
    const int members = std::clamp(GetZoneChannelCount(zone, m_image), 0, channels);
    // A count the data do not hold says nothing of the group's channels.
    const bool counted = HoldsZoneRecord(m_image, zone) && HoldsFieldRow(m_image, kField_RadioInfoMaxCh, 0);
    if (members == 0 && counted && g_showingAgain == 0)
        TranslatedMessageBox(kProgramTitle, GetParent(), kNoChannelsText, MB_OK | MB_ICONEXCLAMATION);
    const int kind = GetZoneKind(zone, m_image);
    SelectKey(kind);
    m_lastKind = kind;
    // Showing a group leaves its LTR RF members as they are: packing them
    // here would drop members 17-20 of a full list just for looking at it.
    ApplyToPane();
}

int GroupStatusCombo::SelectedGroup() {
    return GetComboSelKey(m_groupCombo, ZoneInfoGroupOptions().data());
}

void GroupStatusCombo::ApplyToPane() {
    if (auto* pane = dynamic_cast<CZoneInfoDlg*>(GetParent()))
        pane->ApplyZoneKind();
}
