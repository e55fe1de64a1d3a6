/*
 * Writes the List column's channel numbers into the shown group's entries in the image. A changed
 * cell goes through ApplyListEdit and ApplyChannel to StoreMember, which writes the entry and
 * rebuilds the row. Inserting works by rewriting cell texts one by one, with m_moving raised for
 * the members that only shift. RememberedChannel is the channel the stored selection should stay
 * on: InsertChannels has it noted before anything moves and looks it up again at the end.
 */
#include "groups/ZoneListMembers.h"

#include "data/channels/AllocationBits.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneMemberPositions.h"
#include "data/groups/ZoneQueries.h"
#include "data/groups/ZoneSelectionRules.h"
#include "groups/CZoneList.h"
#include "groups/ZoneListColumns.h"
#include "groups/ZoneListPaneHost.h"
#include "platform/sys/core/TextUtil.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int kConventionalSelection = 1;
constexpr std::uint32_t kEmptyEntry = 0xFFFF;

// An empty text passes, because all_of holds when there are no characters. The unsigned char
// parameter keeps negative values away from isdigit, which is undefined for them.
bool IsAllDigits(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

} // namespace

void ZoneListMembers::SetListText(long gridRow, const std::string& text) {
    m_pane.Grid()->SetTextMatrix(gridRow, kZoneListChannelColumn, text);
    m_pane.StoreListCell(static_cast<int>(gridRow), kZoneListChannelColumn);
}

void ZoneListMembers::MoveListText(long gridRow, const std::string& text) {
    // Raised for this one store only, so that ApplyChannel skips its in-use test for the moved
    // member and applies it again to the next typed one.
    m_moving = true;
    SetListText(gridRow, text);
    m_moving = false;
}

bool ZoneListMembers::ApplyListEdit(long gridRow) {
    const int zone = m_pane.Zone();
    if (zone < 0 || !IsAllDigits(m_pane.Grid()->GetTextMatrix(gridRow, kZoneListChannelColumn)))
        return false;
    ApplyChannel(m_pane.GetRowChannel(static_cast<int>(gridRow)), zone, gridRow);
    return true;
}

void ZoneListMembers::ApplyChannel(int channel, int zone, long gridRow) {
    RadioDataImage* image = m_pane.Image();
    // With 100 channels, a typed 100 is channel 99 and is accepted, while 101 is channel 100 and
    // counts as empty.
    if (channel < 0 || channel >= m_pane.ChannelCount()) {
        StoreMember(kEmptyEntry, zone, gridRow);
    } else if (!m_moving && GetChAllocBit(image, channel) != 0) {
        m_pane.BuildRow(gridRow); // a channel not in use: the cell shows the member again
        return;
    } else {
        StoreMember(static_cast<std::uint32_t>(channel), zone, gridRow);
    }
    ValidateZoneSelection(image);
    const std::uint32_t remembered = m_pane.RememberedChannel();
    // Only layout 0 puts the selection back on the remembered channel, and only when the selected
    // channel is now a different one.
    if (m_pane.Layout() != 0 || remembered == GetSelectedChannel(image))
        return;
    SetZoneChannelSelection(kConventionalSelection, image, remembered);
    if (ZoneListPaneHost* host = m_pane.Host())
        if (HPainBaseDlg* channels = host->ChannelGridPane())
            channels->ShowSelectedChannel(static_cast<int>(remembered));
}

void ZoneListMembers::StoreMember(std::uint32_t channel, int zone, long gridRow) {
    RadioDataImage* image = m_pane.Image();
    const int position = static_cast<int>(gridRow - m_pane.Grid()->GetFixedRows());
    // Folds each number outside the channel count into the empty value, so one branch below
    // handles them all.
    if (channel >= static_cast<std::uint32_t>(m_pane.ChannelCount()))
        channel = kEmptyEntry;
    if (channel == kEmptyEntry) {
        // An open editor keeps the member: a typed number that names no
        // channel is refused rather than taken as "empty".
        if (m_pane.Grid()->GetEditWindow() == nullptr)
            SetZoneListEntry(image, zone, position, kEmptyEntry);
    } else {
        // The entry is read back before the selection is moved, so a write that did not take
        // leaves the stored selection alone.
        SetZoneListEntry(image, zone, position, channel);
        // The position is the one within the group, as the selection is read.
        if (channel == m_pane.RememberedChannel() && GetZoneListEntry(image, zone, position) == channel)
            SetStoredSelection(image, zone, static_cast<std::uint32_t>(position));
    }
    // Done in every case, so a number refused while the editor was open gives way to the member
    // still held.
    m_pane.BuildRow(gridRow);
}

void ZoneListMembers::UpdateUnusedFlag(int zone) {
    if (m_pane.ListsChannels())
        return; // the rows are no members of the group
    const RadioDataImage* image = m_pane.Image();
    const int count = GetZoneChannelCount(zone, image);
    // A group with no positions keeps this true and is marked unused; the first member found ends
    // the loop and clears the mark.
    bool unused = true;
    for (int position = 0; position < count && unused; ++position)
        unused = GetZoneListEntry(image, zone, position) == kEmptyEntry;
    SetZoneAllocation(m_pane.Image(), zone, unused ? 1 : 0);
}

void ZoneListMembers::StoreRememberedSelection() {
    RadioDataImage* image = m_pane.Image();
    const std::uint32_t remembered = m_pane.RememberedChannel();
    if (remembered == kEmptyEntry) {
        SetStoredSelection(image, kNoZone, kNoPosition);
        return;
    }
    // Both start as "none", so a search that fills in nothing clears the stored selection.
    std::uint32_t position = kNoPosition;
    int zone = kNoZone;
    FindChannelInZones(image, remembered, &position, &zone);
    SetStoredSelection(image, zone, position);
}

long ZoneListMembers::FirstSelectedRow() {
    CVSFlexGrid* grid = m_pane.Grid();
    const long fixed = grid->GetFixedRows();
    long first = -1;
    for (long i = 0; i < grid->GetSelectedRows(); ++i) {
        const long row = grid->GetSelectedRow(i);
        if (first < 0 || row < first)
            first = row;
    }
    // Without a selection first is still -1; that, or a selected header row, is raised to the
    // first row below the headers.
    return std::max(first, fixed);
}

long ZoneListMembers::LastUsableRow(int zone) {
    CVSFlexGrid* grid = m_pane.Grid();
    const long last = grid->GetRows() - 1;
    const long sixteenth = grid->GetFixedRows() + kZoneListTrunkPositions - 1;
    // Positions count from 0, so kZoneListTrunkPositions as an index is the first position beyond
    // the limit. A list that ends at or before the limit needs no such test.
    if (last <= sixteenth || !IsPositionPastSixteen(m_pane.Image(), zone, kZoneListTrunkPositions))
        return last;
    return sixteenth;
}

void ZoneListMembers::SelectOnly(long gridRow) {
    CVSFlexGrid* grid = m_pane.Grid();
    for (long row = grid->GetFixedRows(); row < grid->GetRows(); ++row)
        if (grid->GetIsSelected(row))
            grid->SetIsSelected(row, FALSE);
    grid->SetIsSelected(gridRow, TRUE);
}

void ZoneListMembers::InsertChannels(const int* channels, int count) {
    CVSFlexGrid* grid = m_pane.Grid();
    const int zone = m_pane.Zone();
    if (zone < 0 || channels == nullptr || count <= 0 || !grid->GetSafeHwnd())
        return;
    // A list that shows no row (the data lack the groups' settings) has no
    // place to put the channels: nothing changes.
    if (grid->GetRows() <= grid->GetFixedRows())
        return;
    CZoneList::Batch batch(m_pane);
    m_pane.RememberSelectedChannel();
    const long first = FirstSelectedRow();
    const long last = LastUsableRow(zone);
    if (first > last)
        return;
    // Channels that do not fit are dropped: with first 4, last 11 and count 10, only 8 are
    // inserted.
    const long inserted = std::min<long>(count, last - first + 1);
    // Goes from the bottom up, so each text is read before its row is overwritten. With first 4,
    // last 11 and 3 channels, rows 11 to 7 take the texts of rows 8 to 4, and the old texts of
    // rows 9 to 11 fall off the end.
    for (long row = last; row >= first + inserted; --row)
        MoveListText(row, grid->GetTextMatrix(row - inserted, kZoneListChannelColumn));
    for (long i = 0; i < inserted; ++i)
        SetListText(first + i, FormatString("%d", channels[i] + 1));
    // Comes after the last store, because only then does the remembered channel have its final
    // position.
    StoreRememberedSelection();
    const long next = first + inserted;
    // In the example above, row 7 becomes the selection, so a further insertion continues below
    // this one. Past the last usable row it goes back to the first.
    SelectOnly(next > last ? grid->GetFixedRows() : next);
}
