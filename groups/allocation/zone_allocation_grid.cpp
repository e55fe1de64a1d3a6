/*
 * Copies the group allocation from the radio image into a grid of groups and member positions, and
 * writes the edited cells back. Loading also fills three lookup tables: the channel at each group
 * position, the places each channel lies in, and the channel tags. Later edits of a member or a
 * tag update these tables together with the cells, but not the image. Saving therefore reads the
 * cell texts, so a text set in the grid is what gets stored. Parts of the image may be absent, so
 * reads and writes depend on which blocks it holds. A load has to come before edits and saves,
 * because it sets the channel count they check against.
 */
#include "groups/allocation/zone_allocation_grid.h"

#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"
#include "data/types/HeldReads.h"
#include "groups/allocation/AllocationTables.h"
#include "platform/sys/core/TextUtil.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridPictures.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr long kCellPicture = 3;
constexpr long kCellBackColor = 6;
constexpr long kRowHiddenProperty = 171;
constexpr int kMaxCount = 1024;
// The two flag rows are reached as this row plus 0 or 1, so the CH Announce row must directly
// follow the Group Scan row.
constexpr int kFirstCheckedGroupRow = static_cast<int>(kAllocationScanRow);

// The blocks the grid's parts lie in.
constexpr std::uint16_t kMaxChBlock = 5;
constexpr std::uint16_t kGroupStatusBlock = 25;
constexpr std::uint16_t kChannelListBlock = 27;
constexpr std::uint16_t kScanAllocationBlock = 28;

GridVariant N(long value) {
    return GridVariant(value);
}

int StoredCount(const RadioDataImage* image, int group) {
    return static_cast<int>(GetZoneMemberCount(image, group));
}

// The CH Count cell's number as the C library reads it; above 1024 or below
// 0 it counts as 0.
int CountFromText(const std::string& text) {
    // strtol reads leading digits only, so "12x" gives 12 and a text without a number gives 0.
    // "1025" becomes 0, not 1024.
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return value < 0 || value > kMaxCount ? 0 : static_cast<int>(value);
}

// A plain range test: the tag row must stay the first group row and the count row the last.
bool IsGroupRow(long row) {
    return row >= kAllocationTagRow && row <= kAllocationCountRow;
}

} // namespace

bool HoldsAllocationMaxCh(const RadioDataImage* image) {
    return image->Holds(kMaxChBlock);
}

bool ShowsGroupCounts(const RadioDataImage* image) {
    // The display type is asked for only when its data can be relied on. Without the Max CH block
    // the counts are shown whatever the radio.
    if (!HoldsAllocationMaxCh(image))
        return true;
    const std::uint32_t display = GetRadioInfoDisplayType(image);
    return display == 2 || display == 5 || display == 6;
}

int AllocationPositionCount(const RadioDataImage* image) {
    // Without a stored Max CH the full table size applies, so no member row gets hidden.
    return HoldsAllocationMaxCh(image) ? static_cast<int>(GetRadioInfoMaxCh(image)) : kAllocationPositions;
}

bool HoldsAllocationGroupRows(const RadioDataImage* image) {
    return image->Holds(kGroupStatusBlock);
}

// Both blocks are needed: the list holds the channels, while the group status tells which stretch
// of the list belongs to which group.
bool HoldsAllocationMembers(const RadioDataImage* image) {
    return image->HoldsAll({kGroupStatusBlock, kChannelListBlock});
}

// The member table is one flat array with a fixed stride of kAllocationPositions per group. It is
// sized for the full number of groups, not just the groupCount shown, so an index does not depend
// on the radio.
zone_allocation_grid::zone_allocation_grid(RadioDataImage* image, CVSFlexGrid* grid, int groupCount,
                                           bool announceAvailable)
    : m_groupCount(groupCount), m_announceAvailable(announceAvailable),
      m_cells(static_cast<std::size_t>(kAllocationGroups) * kAllocationPositions, kNoChannel) {
    m_view.image = image;
    m_view.grid = grid;
    m_view.checkPicture = GridPictures::Load(GridPictures::kCheckMark);
}

std::string zone_allocation_grid::CellText(long row, long column) const {
    return m_view.grid->GetTextMatrix(row, column);
}

void zone_allocation_grid::SetCellText(long row, long column, const std::string& text) {
    m_view.grid->SetTextMatrix(row, column, text);
}

void zone_allocation_grid::PaintCells(long row1, long col1, long row2, long col2, bool enabled) {
    // Callers may pass an empty range. PaintGroup does so for a count of 0, where the last row
    // comes out one above the first member row.
    if (row2 < row1)
        return;
    m_view.grid->SetCell(kCellBackColor, N(row1), N(col1), N(row2), N(col2),
                         GridVariant::FromColor(enabled ? m_view.enabledColor : m_view.disabledColor));
}

// The same text goes into the group's four part columns, so reading the ListNo column alone is
// enough when saving.
void zone_allocation_grid::SetGroupText(int group, long row, const std::string& text) {
    for (int part = 1; part <= 4; ++part)
        SetCellText(row, AllocationColumn(group, static_cast<AllocationPart>(part)), text);
}

bool zone_allocation_grid::IsGroupUsed(int group) const {
    // A stored 0 means used. This asks the image and not the Used row's text, so a changed cell
    // counts only once the image has it.
    return GetZoneAllocation(m_view.image, group) == 0;
}

std::uint32_t zone_allocation_grid::MemberAt(int group, int position) const {
    // A position outside the table reads as no channel, so callers can probe past the ends without
    // a check of their own.
    if (group < 0 || group >= kAllocationGroups || position < 0 || position >= kAllocationPositions)
        return kNoChannel;
    return m_cells[static_cast<std::size_t>(group) * kAllocationPositions +
                   static_cast<std::size_t>(position)];
}

const std::vector<regist_loc>& zone_allocation_grid::Placements(int channel) const {
    // The result is a reference, so an unknown channel needs an empty list that outlives the call.
    // The list for a real channel changes with the next load or assignment; copy it before
    // assigning members while walking it.
    static const std::vector<regist_loc> none;
    return channel >= 0 && channel < kAllocationPositions ? m_placements[static_cast<std::size_t>(channel)]
                                                          : none;
}

const std::string& zone_allocation_grid::ChannelTag(int channel) const {
    static const std::string none;
    return channel >= 0 && channel < kAllocationPositions ? m_tags[static_cast<std::size_t>(channel)] : none;
}

AllocationCell zone_allocation_grid::ClassifyAllocationCell(long row, long column) const {
    if (column <= 0 || column >= kAllocationCols)
        return {};
    // Column 0 lies outside the groups, and each group takes five columns: four parts and a
    // spacer. Column 8 gives 7 / 5 = group 1 and 7 % 5 + 1 = part 3; column 10 gives group 1, part
    // 5, which is the spacer and no cell.
    const int group = static_cast<int>((column - 1) / 5);
    const int part = static_cast<int>((column - 1) % 5) + 1;
    if (group >= m_groupCount || part == 5)
        return {};
    // A group row belongs to the group as a whole, so its position is -1 whichever of the four
    // columns was hit.
    if (IsGroupRow(row))
        return {group, AllocationPart::GroupRow, -1};
    if (row >= kAllocationFirstMemberRow && row < kAllocationRows)
        return {group, static_cast<AllocationPart>(part), static_cast<int>(row - kAllocationFirstMemberRow)};
    return {};
}

bool zone_allocation_grid::IsAllocationCellEnabled(long row, long column) const {
    // Uses the same two colours PaintCells applies, so painting and asking must keep sharing them.
    return IsGridCellEnabled(GridCellPainter{m_view.grid, m_view.disabledColor, m_view.enabledColor}, row,
                             column);
}

void zone_allocation_grid::SetAllocationCheckCell(long row, long column, bool checked) {
    // The two label tables run in opposite directions: checked is key 1 for a member cell but key
    // 0 for a flag row, because a stored flag of 0 means on.
    const bool memberCell = row >= kAllocationFirstMemberRow;
    // Member cells take the check texts, the group rows their flag texts.
    SetCellText(row, column,
                memberCell ? GetOptionLabel(AllocationCheckTexts().data(), checked ? 1 : 0)
                           : GetOptionLabel(AllocationFlagTexts().data(), checked ? 0 : 1));
    // The picture only mirrors the text. Both are set here together because the checked state is
    // read back from the text alone.
    m_view.grid->SetCell(kCellPicture, N(row), N(column), N(row), N(column),
                         checked ? GridVariant(m_view.checkPicture) : GridVariant());
}

bool zone_allocation_grid::IsCheckCellChecked(long row, long column) const {
    return IsAllocationCheckText(CellText(row, column));
}

// ---- loading -----------------------------------------------------------------

void zone_allocation_grid::LoadFromImage(RadioDataImage* image) {
    m_view.image = image;
    CVSFlexGrid* grid = m_view.grid;
    // Property 31 stays false while the cells are rewritten and is set back at the end, so a
    // return added in between would leave it false.
    grid->SetProperty(31, GridVariant(false));
    m_channelCount = AllocationPositionCount(image);
    for (int position = m_channelCount; position < kAllocationPositions; ++position)
        grid->SetProperty(kRowHiddenProperty, {N(AllocationMemberRow(position))}, GridVariant(true));
    for (long column = 5L * m_groupCount; column < kAllocationCols; ++column)
        grid->SetColHidden(column, true);

    // LoadMemberRows appends placements without looking for duplicates, so a reload without this
    // clearing would list each place twice.
    for (auto& placements : m_placements)
        placements.clear();
    std::fill(m_cells.begin(), m_cells.end(), static_cast<std::uint16_t>(kNoChannel));
    for (int group = 0; group < m_groupCount; ++group) {
        // Without the group status there is no count to read, and 0 makes the group's member rows
        // empty and grey.
        const int count = HoldsAllocationGroupRows(image) ? StoredCount(image, group) : 0;
        LoadGroupRows(group);
        // Painting has to come before the members: it enables all positions within the count, and
        // LoadMemberRows then greys single cells that have no channel or no data.
        PaintGroup(group, IsGroupUsed(group), count);
        LoadMembers(group, count);
    }
    grid->SetProperty(31, GridVariant(true));
}

void zone_allocation_grid::LoadGroupRows(int group) {
    RadioDataImage* image = m_view.image;
    const long first = AllocationColumn(group, AllocationPart::ListNo);
    if (!HoldsAllocationGroupRows(image)) {
        for (long row = kAllocationTagRow; row <= kAllocationCountRow; ++row)
            SetGroupText(group, row, "");
        // Clearing the texts leaves the check pictures in place, so those of the two flag rows are
        // removed separately.
        m_view.grid->SetCell(kCellPicture, N(kAllocationScanRow), N(first), N(kAllocationAnnounceRow),
                             N(first), GridVariant());
        return;
    }
    SetGroupText(group, kAllocationTagRow, HoldsZoneTag(image, group) ? GetZoneTagText(image, group) : "");
    SetGroupText(
        group, kAllocationUsedRow,
        GetOptionLabel(AllocationUsedOptions().data(), static_cast<int>(GetZoneAllocation(image, group))));
    const std::string kind =
        GetOptionLabelOrEmpty(AllocationKindOptions().data(), static_cast<int>(GetZoneStatus(image, group)));
    SetGroupText(group, kAllocationKindRow, kind.empty() ? " " : kind);
    const auto g = static_cast<std::uint32_t>(group);
    const std::uint32_t flags[] = {ReadStoredField(kField_ZoneGroupScan, image->bytes, g),
                                   ReadStoredField(kField_ZoneChAnnounce, image->bytes, g)};
    for (int i = 0; i < 2; ++i) {
        const long row = kFirstCheckedGroupRow + i;
        // The label fills all four columns first; the next call then sets the first column again,
        // this time with its picture.
        SetGroupText(group, row, GetOptionLabel(AllocationFlagTexts().data(), static_cast<int>(flags[i])));
        SetAllocationCheckCell(row, first, flags[i] == 0);
    }
    SetGroupText(group, kAllocationCountRow, FormatString("%d", StoredCount(image, group)));
}

// Used and Not Used groups differ only in their Group Scan and CH Announce
// rows; member positions past the count are grey in both.
void zone_allocation_grid::PaintGroup(int group, bool used, int count) {
    const long first = AllocationColumn(group, AllocationPart::ListNo);
    const long last = AllocationColumn(group, AllocationPart::Pri2);
    const bool held = HoldsAllocationGroupRows(m_view.image);
    // The group rows are first painted alike, then the tag, scan and announce rows are painted
    // again under their narrower conditions. The order matters because the last colour stays.
    PaintCells(kAllocationTagRow, first, kAllocationCountRow, last, held);
    PaintCells(kAllocationTagRow, first, kAllocationTagRow, last, held && HoldsZoneTag(m_view.image, group));
    PaintCells(kAllocationScanRow, first, kAllocationScanRow, last, held && used);
    PaintCells(kAllocationAnnounceRow, first, kAllocationAnnounceRow, last,
               held && used && m_announceAvailable);
    // With a count of 3, positions 0 to 2 are enabled and those from 3 on are grey. A count of 0
    // empties the first range and a full count empties the second.
    const int shown = std::min(count, kAllocationPositions);
    PaintCells(kAllocationFirstMemberRow, first, AllocationMemberRow(shown) - 1, last, true);
    PaintCells(AllocationMemberRow(shown), first, kAllocationRows - 1, last, false);
    // Runs last and across the whole grid width, so the kind row ends up enabled even where the
    // group status is absent.
    PaintCells(kAllocationKindRow, 0, kAllocationKindRow, kAllocationCols - 1, true);
}

void zone_allocation_grid::LoadMembers(int group, int count) {
    LoadMemberRows(group, count);
    const long listColumn = AllocationColumn(group, AllocationPart::ListNo);
    const long scanColumn = AllocationColumn(group, AllocationPart::Scan);
    const long pri2Column = AllocationColumn(group, AllocationPart::Pri2);
    // Rows a larger count filled before lose their texts and marks.
    for (int position = count; position < kAllocationPositions; ++position) {
        // Relies on rows being filled from the top without gaps: the first row with List No., SC
        // and P2 all blank ends the leftovers, which spares walking the rest of the table for each
        // group.
        const long row = AllocationMemberRow(position);
        if (CellText(row, listColumn).empty() && CellText(row, scanColumn).empty() &&
            CellText(row, pri2Column).empty())
            break;
        for (long column = listColumn; column <= pri2Column; ++column)
            SetCellText(row, column, "");
        m_view.grid->SetCell(kCellPicture, N(row), N(scanColumn), N(row), N(pri2Column), GridVariant());
    }
}

// The channel at a position is the channel list's, its SC mark the scan
// allocation's and its P2 mark the group status': where the data lack the
// list, List No. and TAG show blank and the marks still show, by position.
void zone_allocation_grid::LoadMemberRows(int group, int count) {
    RadioDataImage* image = m_view.image;
    const bool listHeld = HoldsAllocationMembers(image);
    const bool scanHeld = image->Holds(kScanAllocationBlock);
    const bool used = IsGroupUsed(group);
    // Scan marks are indexed by place in the list shared by the groups, P2 by place within the
    // group. With a start of 3, position 2 uses scan bit 5 but P2 value 2.
    const int start = GetZoneListStart(group, image);
    const long listColumn = AllocationColumn(group, AllocationPart::ListNo);
    const long tagColumn = AllocationColumn(group, AllocationPart::Tag);
    const long scanColumn = AllocationColumn(group, AllocationPart::Scan);
    const long pri2Column = AllocationColumn(group, AllocationPart::Pri2);
    // A stored P2 position at or beyond the channel count is treated as none, so no row shows the
    // mark.
    std::uint32_t pri2 = GetZonePri2Position(image, group);
    if (pri2 >= static_cast<std::uint32_t>(m_channelCount))
        pri2 = kNoPosition;
    for (int position = 0; position < count; ++position) {
        const long row = AllocationMemberRow(position);
        const int listPosition = start + position;
        const std::uint32_t channel = listHeld ? GetZoneListEntry(image, group, position) : kNoChannel;
        m_cells[static_cast<std::size_t>(group) * kAllocationPositions + static_cast<std::size_t>(position)] =
            static_cast<std::uint16_t>(channel);
        const bool member = channel < kAllocationPositions;
        // Where the list is blank a position may hold a member.
        const bool marked = member || !listHeld;
        if (member) {
            const int c = static_cast<int>(channel);
            const bool tagHeld = HoldsChannelTag(image, c);
            m_placements[channel].push_back({group, position});
            // The tag is cached even for a Not Used group, whose TAG cell stays blank, so that
            // another group can show it.
            m_tags[channel] = tagHeld ? ReadChannelTag(image, c) : std::string();
            SetCellText(row, listColumn, FormatString("%d", c + 1));
            PaintCells(row, tagColumn, row, tagColumn, tagHeld);
            SetCellText(row, tagColumn, used ? m_tags[channel] : std::string());
        } else {
            SetCellText(row, listColumn, "");
            SetCellText(row, tagColumn, "");
            // A blank position in a list that is present keeps its List No. cell enabled, so a
            // channel can be entered there. With no list, List No. and TAG are greyed instead and
            // the marks keep their colour.
            if (listHeld)
                PaintCells(row, tagColumn, row, pri2Column, false);
            else
                PaintCells(row, listColumn, row, tagColumn, false);
        }
        if (scanHeld) {
            // A scan bit of 0 means checked. The bound is tested before the bit is read, since
            // start plus position can run past the end of the list.
            SetAllocationCheckCell(row, scanColumn,
                                   marked && listPosition < kAllocationPositions &&
                                       GetScanAllocBit(image, listPosition) == 0);
        } else {
            SetCellText(row, scanColumn, "");
            m_view.grid->SetCell(kCellPicture, N(row), N(scanColumn), N(row), N(scanColumn), GridVariant());
            PaintCells(row, scanColumn, row, scanColumn, false);
        }
        SetAllocationCheckCell(row, pri2Column, marked && pri2 == static_cast<std::uint32_t>(position));
    }
}

// ---- saving ------------------------------------------------------------------

// Nothing of a group is stored without the group status: neither its rows
// nor where its members lie.
void zone_allocation_grid::SaveToImage(RadioDataImage* image, bool withAllocation) {
    if (!HoldsAllocationGroupRows(image))
        return;
    // Carried through all groups, because their members lie back to back in one list: with counts
    // 3 and 5, the third group starts at 8.
    int listPosition = 0;
    for (int group = 0; group < m_groupCount; ++group) {
        const auto g = static_cast<std::uint32_t>(group);
        const long first = AllocationColumn(group, AllocationPart::ListNo);
        // Names are shown cut or padded to 8 characters: only a changed one is
        // written, so that saving an unchanged grid leaves the tags as stored.
        if (const std::string tag = CellText(kAllocationTagRow, first);
            HoldsZoneTag(image, group) && tag != GetZoneTagText(image, group))
            SetZoneTagText(group, image, tag);
        // A kind the table has no label for shows as a blank and stays as
        // it is stored: only a kind chosen from the table is written.
        const int kind =
            FindOptionKeyByLabel(AllocationKindOptions().data(), CellText(kAllocationKindRow, first));
        if (kind >= 0)
            SetZoneStatus(image, group, static_cast<std::uint32_t>(kind));
        const DirectField* flagFields[] = {&kField_ZoneGroupScan, &kField_ZoneChAnnounce};
        for (int i = 0; i < 2; ++i) {
            // Only the label with key 1 stores 1. The other label, and a text found in neither,
            // store 0, which means on.
            const int key = FindOptionKeyByLabel(AllocationFlagTexts().data(),
                                                 CellText(kFirstCheckedGroupRow + i, first));
            WriteStoredField(*flagFields[i], image->bytes, key == 1 ? 1u : 0u, g);
        }
        // An out-of-range count text becomes 0 here, so the group then stores no members and the
        // groups after it move up in the list.
        const int count = CountFromText(CellText(kAllocationCountRow, first));
        SetZoneMemberCount(image, group, static_cast<std::uint32_t>(count));
        SaveMembers(image, group, count, listPosition, withAllocation);
    }
}

// Where the data lack the channel list the members store nothing, and the
// group's allocation, which follows from them, stays; their SC and P2
// marks, kept by position, are stored.
void zone_allocation_grid::SaveMembers(RadioDataImage* image, int group, int count, int& listPosition,
                                       bool withAllocation) {
    const bool listHeld = HoldsAllocationMembers(image);
    const bool scanHeld = image->Holds(kScanAllocationBlock);
    // Taken before the loop, so it reflects the state before this save sets the allocation below.
    const bool used = IsGroupUsed(group);
    bool empty = true;
    std::uint32_t pri2 = kNoPosition;
    for (int position = 0; position < count; ++position, ++listPosition) {
        // The list ends at its 1,024th entry whatever the counts say.
        if (listPosition >= kAllocationPositions)
            break;
        const long row = AllocationMemberRow(position);
        const auto p = static_cast<std::uint32_t>(listPosition);
        std::uint32_t channel = kNoChannel;
        if (listHeld) {
            const std::string list = CellText(row, AllocationColumn(group, AllocationPart::ListNo));
            if (list.empty()) {
                // A blank row still uses up its list entry, as the loop header advances both
                // counters on continue. Its SC and P2 marks are not stored.
                WriteStoredField(kField_ChListEntry, image->bytes, kNoChannel, p);
                continue;
            }
            // List No. counts from 1, so "17" is stored as 16. A text without a number, or one out
            // of range, is stored as channel 0.
            const long number = std::strtol(list.c_str(), nullptr, 10) - 1;
            channel = number < 0 || number > 0xFFFF ? 0 : static_cast<std::uint32_t>(number);
            WriteStoredField(kField_ChListEntry, image->bytes, channel, p);
        }
        if (scanHeld)
            SetScanAllocBit(image, listPosition,
                            IsCheckCellChecked(row, AllocationColumn(group, AllocationPart::Scan)) ? 0 : 1);
        // P2 is a single position per group, so if several rows were checked the lowest one in the
        // grid would win.
        if (IsCheckCellChecked(row, AllocationColumn(group, AllocationPart::Pri2)))
            pri2 = static_cast<std::uint32_t>(position);
        if (!listHeld)
            continue;
        // A Not Used group shows no tags: its blank TAG cells are no
        // names to give its channels.
        const std::string tag = CellText(row, AllocationColumn(group, AllocationPart::Tag));
        const int c = static_cast<int>(channel);
        // A channel may lie in several groups and each of its rows is compared in turn, so the
        // last differing text stays. SetChannelTag keeps those rows alike.
        if (used && HoldsChannelTag(image, c) && tag != ReadChannelTag(image, c))
            WriteChannelTag(image, c, tag);
        empty = false;
    }
    listPosition = std::min(listPosition, kAllocationPositions);
    // A group becomes Not Used when no row within its count names a channel, which includes a
    // count of 0. Group 0 is exempt and is stored as used even when empty.
    if (withAllocation && listHeld)
        SetZoneAllocation(image, group, group != 0 && empty ? 1u : 0u);
    if (pri2 >= static_cast<std::uint32_t>(m_channelCount))
        pri2 = kNoPosition;
    SetZonePri2Position(image, group, pri2);
}

// ---- members and tags ----------------------------------------------------------

void zone_allocation_grid::RemovePlacement(std::uint32_t channel, int group, int position) {
    // The no-channel value is also turned away here, so a caller can pass a cell's previous
    // content without checking it.
    if (channel >= kAllocationPositions)
        return;
    auto& placements = m_placements[channel];
    const auto found = std::find(placements.begin(), placements.end(), regist_loc{group, position});
    if (found != placements.end())
        placements.erase(found);
}

// Puts a channel at a position, or clears the position when the channel number is outside the
// table. Only the lookup tables and the grid change; the image gets the result when the grid is
// saved.
void zone_allocation_grid::AssignMember(int group, int position, std::uint32_t channel) {
    if (group < 0 || group >= kAllocationGroups || position < 0 || position >= kAllocationPositions)
        return;
    const bool member = channel < kAllocationPositions;
    if (member) {
        auto& placements = m_placements[channel];
        // Assigning the channel a position already holds must not list that place a second time.
        if (std::find(placements.begin(), placements.end(), regist_loc{group, position}) == placements.end())
            placements.push_back({group, position});
    }
    auto& cell =
        m_cells[static_cast<std::size_t>(group) * kAllocationPositions + static_cast<std::size_t>(position)];
    // The old channel is saved before the cell is overwritten, since its placement has to go too.
    // When old and new are equal, removal is skipped, or it would drop the placement that is still
    // valid.
    const std::uint32_t previous = cell;
    cell = static_cast<std::uint16_t>(member ? channel : kNoChannel);
    if (previous != cell)
        RemovePlacement(previous, group, position);

    const long row = AllocationMemberRow(position);
    const long listColumn = AllocationColumn(group, AllocationPart::ListNo);
    const long tagColumn = AllocationColumn(group, AllocationPart::Tag);
    m_view.grid->SetProperty(31, GridVariant(false));
    if (!member) {
        // Only List No. and TAG lose their texts; the SC and P2 cells are greyed but keep theirs.
        // Saving ignores those marks because the blank List No. skips the row.
        SetCellText(row, listColumn, "");
        SetCellText(row, tagColumn, "");
        PaintCells(row, tagColumn, row, AllocationColumn(group, AllocationPart::Pri2), false);
    } else {
        PaintCells(row, tagColumn, row, tagColumn, true);
        SetCellText(row, listColumn, FormatString("%u", channel + 1));
        // The tag comes from the cached tags, which a load fills only for channels it found in a
        // group, and SetChannelTag for any channel in range.
        if (IsGroupUsed(group))
            SetCellText(row, tagColumn, m_tags[channel]);
    }
    m_view.grid->SetProperty(31, GridVariant(true));
}

void zone_allocation_grid::SetChannelTag(int channel, const std::string& text) {
    if (channel < 0 || channel >= kAllocationPositions)
        return;
    // Stored even when the channel lies in no group, so a later AssignMember can show it.
    m_tags[static_cast<std::size_t>(channel)] = text;
    m_view.grid->SetProperty(31, GridVariant(false));
    // The placements lead straight to the rows showing this channel, with no search through the
    // grid. Not Used groups are passed over because their TAG cells stay blank.
    for (const regist_loc& place : m_placements[static_cast<std::size_t>(channel)])
        if (place.group < m_groupCount && place.position < kAllocationPositions && IsGroupUsed(place.group))
            SetCellText(AllocationMemberRow(place.position),
                        AllocationColumn(place.group, AllocationPart::Tag), text);
    m_view.grid->SetProperty(31, GridVariant(true));
}
