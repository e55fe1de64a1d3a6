/*
 * Turns what the user types, toggles, pastes or deletes in the allocation grid into cell texts and
 * image data. Most single values end in ApplyCellToImage, which stores a cell's text by its kind;
 * member counts go through ResizeGroup and StoreGroupCounts instead, because the groups share one
 * channel list and a new size moves those behind it. Count cells and image counts must therefore
 * change together. DeleteMember works on the grid alone and relies on its caller to store the
 * result.
 */
#include "groups/allocation/ZoneAllocationEditor.h"

#include "channels/options/CheckOptionTables.h"
#include "data/channels/AllocationBits.h"
#include "data/channels/ChannelRecord.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/fields/settings/ZoneScanFields.h"
#include "data/groups/GroupAllocation.h"
#include "data/groups/ZoneChannelList.h"
#include "data/groups/ZoneQueries.h"
#include "groups/allocation/AllocationTables.h"
#include "platform/sys/core/MessageBoxTypes.h"
#include "platform/sys/core/TextUtil.h"
#include "resources/ResourceIds.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/language/TranslatedMessageBox.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace {

constexpr UINT kTotalTooHighText = IDS_CH_COUNT_ERROR;
constexpr UINT kOverMaxChText = IDS_OVER_MAX_CH;
constexpr UINT kEraseNotUsedText = IDS_CH_COUNT_ERASE_NOT_USED;
// The highest count a cell can stand for; CountCell reads anything above it as 0.
constexpr int kMaxCount = 1024;
constexpr int kSixteenMembers = 16;
// The radio information, which holds Max CH.
constexpr std::uint16_t kRadioInformation = 5;

// Reads the leading number and ignores the rest: "12x" gives 12, and a text without a number gives
// 0.
long Strtol(const std::string& text) {
    return std::strtol(text.c_str(), nullptr, 10);
}

// The text is a decimal number and nothing else.
bool IsWholeNumber(const std::string& text, long* value) {
    // Without this test an empty text would pass as 0, since strtol stops at once on the
    // terminator.
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtol reports a number out of range through errno and does not reset it, so an old error
    // has to be cleared first. A sign is accepted, so callers test the range themselves.
    errno = 0;
    *value = std::strtol(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

// For example -5 becomes 0 and 3000 becomes 1024.
int ClampCount(long value) {
    return static_cast<int>(std::clamp<long>(value, 0, kMaxCount));
}

} // namespace

ZoneAllocationEditor::ZoneAllocationEditor(zone_allocation_grid& grid, CWnd* messageParent)
    : m_grid(grid), m_parent(messageParent) {}

std::string ZoneAllocationEditor::Text(long row, long column) const {
    return m_grid.View().grid->GetTextMatrix(row, column);
}

int ZoneAllocationEditor::ChannelCount() const {
    return static_cast<int>(GetRadioInfoMaxCh(Image()));
}

// Uses the same display test by which the dialog hides the CH Count row: radios that show it may
// have up to 1024 members in a group, the others 16.
int ZoneAllocationEditor::MemberCap() const {
    return ShowsGroupCounts(Image()) ? kMaxCount : kSixteenMembers;
}

// Reads the count from the grid and not from the image, so it also sees a value that is not stored
// yet. Texts without a number and values outside 0 to 1024 count as 0.
int ZoneAllocationEditor::CountCell(int group) const {
    const long value = Strtol(Text(kAllocationCountRow, AllocationColumn(group, AllocationPart::ListNo)));
    return value < 0 || value > kMaxCount ? 0 : static_cast<int>(value);
}

void ZoneAllocationEditor::SetCountCell(int group, int count) {
    m_grid.SetGroupText(group, kAllocationCountRow, FormatString("%d", count));
}

// The highest count this group may have in total, not what it may gain, as its own count is left
// out of the sum. With Max CH 128 and 100 positions in the other groups it is 28; with 140 in the
// others it is 0. Not Used groups still hold their positions and are counted.
int ZoneAllocationEditor::GetAvailableChCount(int group) const {
    int others = 0;
    for (int g = 0; g < m_grid.GroupCount(); ++g)
        if (g != group)
            others += CountCell(g);
    return std::max(0, ChannelCount() - others);
}

// A stored allocation value other than 0 means Not Used.
bool ZoneAllocationEditor::HasNotUsedGroup() const {
    for (int g = 0; g < m_grid.GroupCount(); ++g)
        if (GetZoneAllocation(Image(), g) != 0)
            return true;
    return false;
}

// True when no position of the group names a channel, which includes a group with no positions at
// all.
bool ZoneAllocationEditor::IsWindowEmpty(int group) const {
    const int count = GetZoneChannelCount(group, Image());
    for (int position = 0; position < count; ++position)
        if (GetZoneListEntry(Image(), group, position) != kNoChannel)
            return false;
    return true;
}

// The group's window takes the new count; the groups behind it move.
void ZoneAllocationEditor::ResizeGroup(int group, int count) {
    // The old size is read from the image, so the members are moved before the new count replaces
    // it. The count cell follows, because StoreGroupCounts later writes the cells back to the
    // image.
    ResizeGroupMembers(Image(), group, GetZoneChannelCount(group, Image()), count);
    SetZoneMemberCount(Image(), group, static_cast<std::uint32_t>(count));
    SetCountCell(group, count);
}

// Writes the count cells of all groups to the image. With withAllocation it also derives the
// Allocation: a count of 0 makes a group Not Used, and so does a list without channels, except in
// the first group.
void ZoneAllocationEditor::StoreGroupCounts(bool withAllocation) {
    for (int g = 0; g < m_grid.GroupCount(); ++g) {
        const int count = CountCell(g);
        // Stored before the emptiness test below, which reads the count from the image.
        SetZoneMemberCount(Image(), g, static_cast<std::uint32_t>(count));
        if (withAllocation)
            SetZoneAllocation(Image(), g, count == 0 || (g != 0 && IsWindowEmpty(g)) ? 1u : 0u);
    }
}

// Takes the positions from the groups that are Not Used and leaves their allocation as it is. The
// groups behind each of them move up in the shared list.
void ZoneAllocationEditor::ClearChCount() {
    for (int g = 0; g < m_grid.GroupCount(); ++g)
        if (GetZoneAllocation(Image(), g) != 0)
            ResizeGroup(g, 0);
}

// Not Used clears the group's members first, and setting the group back to Used does not restore
// them. Any key other than 1 stores Used.
void ZoneAllocationEditor::SetUsed(int group, int key) {
    if (key == 1)
        ClearGroupMembers(Image(), group);
    SetZoneAllocation(Image(), group, key == 1 ? 1u : 0u);
}

// ---- edited cells --------------------------------------------------------------

void ZoneAllocationEditor::OnCellEdited(long row, long column) {
    const AllocationCell cell = m_grid.ClassifyAllocationCell(row, column);
    if (cell.part == AllocationPart::Invalid || !m_grid.IsAllocationCellEnabled(row, column))
        return;
    // The grid already holds the new text here, so the old value has to come from the image where
    // it is needed.
    const std::string text = Text(row, column);
    switch (cell.part) {
    case AllocationPart::ListNo:
        EditListNo(cell, text);
        return;
    case AllocationPart::Tag:
        // A tag belongs to the channel and not to the position, so the channel is looked up first;
        // a position without a valid channel has nothing to name. SetChannelTag works by channel
        // number, as the same channel may be listed in more than one place.
        if (const std::uint32_t channel = m_grid.MemberAt(cell.group, cell.position);
            channel < kAllocationPositions) {
            m_grid.SetChannelTag(static_cast<int>(channel), text);
            ApplyCellToImage(row, column, text);
        }
        return;
    case AllocationPart::GroupRow:
        break;
    default:
        return;
    }
    // A count can move other groups and Not Used clears members, so these two rows have their own
    // methods; the other group rows are stored as they stand.
    if (row == kAllocationCountRow)
        ChangeMemberCount(cell.group, text);
    else if (row == kAllocationUsedRow)
        SetUsed(cell.group, FindOptionKeyByLabel(AllocationUsedOptions().data(), text));
    else
        ApplyCellToImage(row, column, text);
}

// A number that names no channel of the radio, or a channel not in use,
// leaves the member as it was.
void ZoneAllocationEditor::EditListNo(const AllocationCell& cell, const std::string& text) {
    const int channels = ChannelCount();
    long typed = 0;
    std::uint32_t channel = 0;
    // The user counts channels from 1 and the image from 0: "5" means channel 4. Anything else
    // falls back to the entry stored at this position.
    if (IsWholeNumber(text, &typed) && typed >= 1 && typed <= channels)
        channel = static_cast<std::uint32_t>(typed - 1);
    else
        channel = GetZoneListEntry(Image(), cell.group, cell.position);
    if (channel < static_cast<std::uint32_t>(channels)) {
        // A set bit marks a channel that is not in use, so the position keeps its present member.
        if (GetChAllocBit(Image(), static_cast<int>(channel)) != 0)
            channel = m_grid.MemberAt(cell.group, cell.position);
        m_grid.AssignMember(cell.group, cell.position, channel);
    } else {
        m_grid.AssignMember(cell.group, cell.position, kNoChannel);
    }
    // The text is read back from the cell after the assignment and not taken from the user's
    // input, so a refused number does not reach the image.
    const long row = AllocationMemberRow(cell.position);
    const long column = AllocationColumn(cell.group, AllocationPart::ListNo);
    ApplyCellToImage(row, column, Text(row, column));
}

void ZoneAllocationEditor::ApplyCellToImage(long row, long column, const std::string& text) {
    const AllocationCell cell = m_grid.ClassifyAllocationCell(row, column);
    RadioDataImage* image = Image();
    const int g = cell.group;
    // Allocation and CH Count match no branch here: SetUsed and the count methods store them. For
    // the two flag rows the label " - " stores 1, which is off, and any other text stores 0.
    if (cell.part == AllocationPart::GroupRow) {
        const auto zone = static_cast<std::uint32_t>(g);
        if (row == kAllocationTagRow)
            SetZoneTagText(g, image, text);
        else if (row == kAllocationKindRow)
            SetZoneStatus(
                image, g,
                static_cast<std::uint32_t>(FindOptionKeyByLabel(AllocationKindOptions().data(), text)));
        else if (row == kAllocationScanRow || row == kAllocationAnnounceRow)
            WriteStoredField(row == kAllocationScanRow ? kField_ZoneGroupScan : kField_ZoneChAnnounce,
                             image->bytes,
                             FindOptionKeyByLabel(AllocationFlagTexts().data(), text) == 1 ? 1u : 0u, zone);
        return;
    }
    // The groups' windows lie one behind another in a common list. If a group starts at 16, its
    // position 3 is list position 19, and the scan bit is kept under that number.
    const int listPosition = GetZoneListStart(g, image) + cell.position;
    switch (cell.part) {
    case AllocationPart::ListNo: {
        if (listPosition >= kAllocationPositions)
            return;
        long number = 0;
        std::uint32_t entry = kNoChannel;
        // "5" stores entry 4; an empty text, 0 or a number above Max CH stores no channel.
        if (!text.empty() && IsWholeNumber(text, &number) && number - 1 >= 0 && number - 1 < ChannelCount())
            entry = static_cast<std::uint32_t>(number - 1);
        SetZoneListEntry(image, g, cell.position, entry);
        // The entry is written first, since IsWindowEmpty reads it back. Removing the last channel
        // makes a group Not Used, and a new channel makes it Used again; the first group stays
        // Used. An empty text leaves the allocation alone.
        if (!text.empty())
            SetZoneAllocation(image, g, g != 0 && IsWindowEmpty(g) ? 1u : 0u);
        return;
    }
    case AllocationPart::Tag:
        if (const std::uint32_t channel = m_grid.MemberAt(g, cell.position); channel < kAllocationPositions)
            WriteChannelTag(image, static_cast<int>(channel), text);
        return;
    case AllocationPart::Scan:
        // The scan bit is stored inverted: a checked cell writes 0.
        if (listPosition < kAllocationPositions)
            SetScanAllocBit(image, listPosition, IsAllocationCheckText(text) ? 0 : 1);
        return;
    case AllocationPart::Pri2: {
        // The image keeps one PRI-2 position per group, so checking a member replaces the one
        // before. Unchecking erases the position just when it is this member's, or it would drop
        // another member's mark.
        const auto position = static_cast<std::uint32_t>(cell.position);
        if (IsAllocationCheckText(text))
            SetZonePri2Position(image, g, cell.position >= ChannelCount() ? kNoPosition : position);
        else if (GetZonePri2Position(image, g) == position)
            SetZonePri2Position(image, g, kNoPosition);
        return;
    }
    default:
        return;
    }
}

// ---- member counts -------------------------------------------------------------

// A count above what the radio can hold is refused with IDS_OVER_MAX_CH, unless the
// user lets the Not Used groups give up their positions.
void ZoneAllocationEditor::ChangeMemberCount(int group, const std::string& text) {
    // The cell already shows the typed text, so the count to go back to is read from the image.
    const int old = GetZoneChannelCount(group, Image());
    const long typed = Strtol(text);
    if (typed < 0) {
        SetCountCell(group, old);
        return;
    }
    // The clamp bounds the number for the sums, while the limit test below uses the number as
    // typed. That way 2000 is refused instead of being cut to 1024.
    int requested = ClampCount(typed);
    const int cap = MemberCap();
    // With Max CH 128 and 120 positions in the other groups, 8 are available, and typing 10 leads
    // to the question about the Not Used groups.
    const int available = std::min(GetAvailableChCount(group), cap);
    // Erasing other groups gives no room for a first group without members
    // or for more than the radio's member limit, so neither is offered.
    const bool beyondAnyRoom = (group == 0 && requested == 0) || typed > cap;
    if (beyondAnyRoom || requested > available) {
        if (beyondAnyRoom || !EraseNotUsedCounts(requested, group)) {
            TranslatedMessageBox(0, m_parent, kOverMaxChText, MB_OK | MB_ICONEXCLAMATION);
            requested = old;
        } else if (GetZoneAllocation(Image(), group) != 0) {
            // ClearChCount has set this group's cell to 0, so the cells are stored as they are; a
            // resize to the requested count would take the positions back.
            StoreGroupCounts(false);
            return; // the group was Not Used: it has just given up its own positions
        }
    }
    // Runs after a refusal too, with the old count, which puts the old number back in the cell.
    // The Allocation flags stay as they were.
    ResizeGroup(group, requested);
    StoreGroupCounts(false);
}

// Asks IDS_CH_COUNT_ERASE_NOT_USED when some group is Not Used; on OK, and when the Not Used
// groups' positions make room, each Not Used group's count becomes 0.
bool ZoneAllocationEditor::EraseNotUsedCounts(int requested, int group) {
    if (!HasNotUsedGroup())
        return false;
    // Adds up the total as it would be with the requested count, and the part of it held by Not
    // Used groups. With Max CH 128, 100 requested, a Used group of 20 and a Not Used group of 30,
    // the sum is 150 and the spare 30; the remaining 120 fit.
    int sum = 0;
    int spare = 0;
    for (int g = 0; g < m_grid.GroupCount(); ++g) {
        const int count = g == group ? requested : CountCell(g);
        sum += count;
        if (GetZoneAllocation(Image(), g) != 0)
            spare += count;
    }
    if (TranslatedMessageBox(0, m_parent, kEraseNotUsedText, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return false;
    // When even the spare positions are not enough, nothing has been erased yet and the caller
    // refuses the count.
    if (ChannelCount() < sum - spare)
        return false;
    ClearChCount();
    return true;
}

// Adds the counts in the image, not those in the cells, so an edited grid has to be stored before
// this is asked. Not Used groups count too.
bool ZoneAllocationEditor::TotalCountFits() {
    int sum = 0;
    for (int g = 0; g < m_grid.GroupCount(); ++g)
        sum += GetZoneChannelCount(g, Image());
    return sum <= ChannelCount();
}

bool ZoneAllocationEditor::CheckTotalCount() {
    if (TotalCountFits())
        return true;
    // Data that lack the radio information hold no Max CH to check the
    // total against: the OK goes on without a box about a count over a Max
    // CH nobody set, and what it stores after reading the blank is refused
    // whole as it is judged.
    if (!Image()->Holds(kRadioInformation))
        return true;
    const int channels = ChannelCount();
    // A single group has no other group to take positions from, so its count is cut without a
    // question. With a Max CH of 128 and a limit of 1024, a count of 200 becomes 128.
    if (m_grid.GroupCount() == 1) {
        const int count = std::min(channels, MemberCap());
        ResizeGroupMembers(Image(), 0, GetZoneChannelCount(0, Image()), count);
        SetZoneMemberCount(Image(), 0, static_cast<std::uint32_t>(count));
        return true;
    }
    if (HasNotUsedGroup()) {
        if (TranslatedMessageBox(0, m_parent, kEraseNotUsedText, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
            return false;
        // The counts erased here stay erased even if the total is still too high and the OK is
        // refused below.
        ClearChCount();
        if (TotalCountFits())
            return true;
    }
    TranslatedMessageBox(0, m_parent, kTotalTooHighText, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

// ---- toggles and Delete ----------------------------------------------------------

bool ZoneAllocationEditor::Toggle(long row, long column) {
    const AllocationCell cell = m_grid.ClassifyAllocationCell(row, column);
    switch (cell.part) {
    case AllocationPart::GroupRow:
        if (row == kAllocationUsedRow || row == kAllocationScanRow || row == kAllocationAnnounceRow) {
            ToggleGroupFlag(cell.group, row);
            return true;
        }
        return false;
    case AllocationPart::Scan:
        // The cell changes first, because the image is then written from the cell's own text.
        m_grid.SetAllocationCheckCell(row, column, !m_grid.IsCheckCellChecked(row, column));
        ApplyCellToImage(row, column, Text(row, column));
        return true;
    case AllocationPart::Pri2:
        MarkPri2(cell, !m_grid.IsCheckCellChecked(row, column));
        return true;
    default:
        return false;
    }
}

// The first group is always Used.
void ZoneAllocationEditor::ToggleGroupFlag(int group, long row) {
    if (row == kAllocationUsedRow && group == 0)
        return;
    const OptionItem* table =
        row == kAllocationUsedRow ? AllocationUsedOptions().data() : AllocationFlagTexts().data();
    const long first = AllocationColumn(group, AllocationPart::ListNo);
    // Key 0 turns to 1 and everything else to 0, so "Used" becomes "Not Used" and a text that
    // matches no label also ends at key 0.
    const int key = FindOptionKeyByLabel(table, Text(row, first)) == 0 ? 1 : 0;
    m_grid.SetGroupText(group, row, GetOptionLabel(table, key));
    // The two flags are stored inverted, so key 0 is shown as a checked cell.
    if (row != kAllocationUsedRow)
        m_grid.SetAllocationCheckCell(row, first, key == 0);
    OnCellEdited(row, first);
}

// A group has one PRI-2 member at most.
void ZoneAllocationEditor::MarkPri2(const AllocationCell& cell, bool checked) {
    const long column = AllocationColumn(cell.group, AllocationPart::Pri2);
    // Clears the check cells of the whole group before the new one is set. The image needs no such
    // step, as it holds a single position that ApplyCellToImage replaces.
    if (checked) {
        const int count = GetZoneChannelCount(cell.group, Image());
        for (int position = 0; position < count && position < kAllocationPositions; ++position)
            m_grid.SetAllocationCheckCell(AllocationMemberRow(position), column, false);
    }
    const long row = AllocationMemberRow(cell.position);
    m_grid.SetAllocationCheckCell(row, column, checked);
    ApplyCellToImage(row, column, Text(row, column));
}

// Closes the gap in the grid and leaves both the image and the member count unchanged; the caller
// has to store the grid before reloading it. With 4 members and position 1 deleted, positions 2
// and 3 move to 1 and 2, and position 3 becomes empty.
void ZoneAllocationEditor::DeleteMember(int group, int position) {
    const int count = std::min(GetZoneChannelCount(group, Image()), kAllocationPositions);
    if (position < 0 || position >= count)
        return;
    CVSFlexGrid* grid = m_grid.View().grid;
    const long first = AllocationColumn(group, AllocationPart::ListNo);
    const long last = AllocationColumn(group, AllocationPart::Pri2);
    // Goes downwards so that each row is copied up before the next step overwrites it. All four
    // columns move, which keeps a member's scan and PRI-2 marks with it.
    for (int below = position + 1; below < count; ++below)
        for (long column = first; column <= last; ++column)
            grid->SetTextMatrix(AllocationMemberRow(below - 1), column,
                                grid->GetTextMatrix(AllocationMemberRow(below), column));
    for (long column = first; column <= last; ++column)
        grid->SetTextMatrix(AllocationMemberRow(count - 1), column, "");
}

// ---- clipboard -------------------------------------------------------------------

std::string ZoneAllocationEditor::CopyText(long row, long column) const {
    const AllocationCell cell = m_grid.ClassifyAllocationCell(row, column);
    const std::string text = Text(row, column);
    if (cell.part == AllocationPart::Scan || cell.part == AllocationPart::Pri2)
        return GetOptionLabel(CheckMarkOptions().data(), m_grid.IsCheckCellChecked(row, column) ? 1 : 0);
    if (cell.part == AllocationPart::GroupRow && (row == kAllocationScanRow || row == kAllocationAnnounceRow))
        return GetOptionLabel(CheckMarkOptionsInverted().data(),
                              FindOptionKeyByLabel(AllocationFlagTexts().data(), text));
    return text;
}

// Text that does not fit the cell is ignored without a message. What is accepted goes through the
// same storing methods as a typed or toggled value.
void ZoneAllocationEditor::PasteText(long row, long column, const std::string& text) {
    const AllocationCell cell = m_grid.ClassifyAllocationCell(row, column);
    if (cell.part == AllocationPart::Invalid || !m_grid.IsAllocationCellEnabled(row, column))
        return;
    const int g = cell.group;
    const long first = AllocationColumn(g, AllocationPart::ListNo);
    auto setGroupRow = [&](const std::string& value) { m_grid.SetGroupText(g, row, value); };
    switch (cell.part) {
    case AllocationPart::GroupRow:
        if (row == kAllocationTagRow) {
            setGroupRow(text);
            ApplyCellToImage(row, first, text);
        } else if (row == kAllocationUsedRow) {
            // An empty text counts as Used, and a text that is neither label changes nothing. The
            // cell itself is not written here; the caller's reload shows the result.
            const int key = text.empty() ? 0 : FindOptionKeyByLabel(AllocationUsedOptions().data(), text);
            if (key == 0 || key == 1)
                SetUsed(g, key);
        } else if (row == kAllocationKindRow) {
            if (FindOptionKeyByLabel(AllocationKindOptions().data(), text) >= 0) {
                setGroupRow(text);
                ApplyCellToImage(row, first, text);
            }
        } else if (row == kAllocationScanRow || row == kAllocationAnnounceRow) {
            // The pasted label is turned into its key and then into the grid's own flag text,
            // which is the form ApplyCellToImage understands.
            const int key = FindOptionKeyByLabel(CheckMarkOptionsInverted().data(), text);
            if (key == 0 || key == 1) {
                const std::string label = GetOptionLabel(AllocationFlagTexts().data(), key);
                setGroupRow(label);
                ApplyCellToImage(row, first, label);
            }
        } else if (row == kAllocationCountRow) {
            PasteCount(g, text);
        }
        return;
    case AllocationPart::ListNo: {
        long number = 0;
        // Unlike a typed number, one outside 1 to Max CH ends here. EditListNo still refuses a
        // channel that is not in use.
        if (IsWholeNumber(text, &number) && number >= 1 && number <= ChannelCount()) {
            m_grid.View().grid->SetTextMatrix(row, column, text);
            EditListNo(cell, text);
        }
        return;
    }
    case AllocationPart::Tag:
        if (const std::uint32_t channel = m_grid.MemberAt(g, cell.position); channel < kAllocationPositions) {
            m_grid.SetChannelTag(static_cast<int>(channel), text);
            ApplyCellToImage(row, column, text);
        }
        return;
    case AllocationPart::Scan: {
        const int key = FindOptionKeyByLabel(CheckMarkOptions().data(), text);
        if (key == 0 || key == 1) {
            m_grid.SetAllocationCheckCell(row, column, key == 1);
            ApplyCellToImage(row, column, Text(row, column));
        }
        return;
    }
    case AllocationPart::Pri2: {
        const int key = FindOptionKeyByLabel(CheckMarkOptions().data(), text);
        // A mark that is already as wanted is left alone, which saves clearing and setting the
        // whole group's cells.
        if ((key == 0 || key == 1) && (key == 1) != m_grid.IsCheckCellChecked(row, column))
            MarkPri2(cell, key == 1);
        return;
    }
    default:
        return;
    }
}

// A pasted count is cut to what is free, and to the radio's member limit,
// without a message.
void ZoneAllocationEditor::PasteCount(int group, const std::string& text) {
    long number = 0;
    const bool whole = IsWholeNumber(text, &number);
    // "0" is a whole number and is taken as 0, "12 abc" is read as 12, and a text without a
    // leading number is ignored.
    if (text.empty() || (!whole && (number = Strtol(text)) == 0))
        return;
    int count = ClampCount(number);
    // The first group asks for at least one member; the limits in the next step still apply.
    if (group == 0)
        count = std::max(count, 1);
    // Pasting 500 where 28 positions are free and the member limit is 16 gives 16.
    count = std::min({count, GetAvailableChCount(group), MemberCap()});
    ResizeGroup(group, count);
    // A pasted count also derives each group's Allocation anew, while a typed count leaves it
    // alone.
    StoreGroupCounts(true);
}
