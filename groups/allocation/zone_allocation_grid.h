#pragma once
// The group allocation grid: every group side by side, five columns each
// (List No., TAG, SC, P2 and an empty gap), six group rows over a header row
// and one row per member position. The grid is a view of the image copy the
// dialog edits: LoadFromImage rebuilds every cell of the groups shown from
// the copy, SaveToImage writes the cells back. Beside the cells it keeps
// where each channel is a member, so that a channel's tag typed in one
// place shows in every place at once.
//
// A part the data do not hold (the file lacked its block, or the radio did
// not give it) shows blank and grey, takes no edit and is never stored:
// the group rows and the member positions need the group status, the
// members' list numbers the channel list, their scan marks the scan
// allocation, a tag its record and its tag block; the PRI-2 marks go by
// position, with the group status. Nothing is worked out of such a part
// either: a group whose members the data lack is not made Not Used for
// want of them.
#include "data/image/RadioDataImage.h"

#include <QPixmap>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CVSFlexGrid;

// The grid's shape.
constexpr int kAllocationRows = 1032;
constexpr int kAllocationCols = 161;
constexpr int kAllocationGroups = 32;
constexpr int kAllocationPositions = 1024;
constexpr long kAllocationTagRow = 1;
constexpr long kAllocationUsedRow = 2;
constexpr long kAllocationKindRow = 3;
constexpr long kAllocationScanRow = 4;
constexpr long kAllocationAnnounceRow = 5;
constexpr long kAllocationCountRow = 6;
constexpr long kAllocationHeaderRow = 7;
constexpr long kAllocationFirstMemberRow = 8;

// What a cell is: a group row of a group, or one of the four columns of a
// member position.
enum class AllocationPart { Invalid = -1, GroupRow = 0, ListNo = 1, Tag = 2, Scan = 3, Pri2 = 4 };
struct AllocationCell {
    int group = -1;
    AllocationPart part = AllocationPart::Invalid;
    int position = -1; // member rows only
};

// The first column of group g and the column of a part in it.
constexpr long AllocationColumn(int group, AllocationPart part) {
    return 5L * group + static_cast<long>(part);
}
constexpr long AllocationMemberRow(int position) {
    return kAllocationFirstMemberRow + position;
}

// Radios whose display is of type 2, 5 or 6 show the Allocation and CH
// Count rows and hold up to 1,024 members in a group; the others at most 16.
// Data that lack the radio information show them.
bool ShowsGroupCounts(const RadioDataImage* image);
// The data hold the radio information, and so Max CH and the display.
bool HoldsAllocationMaxCh(const RadioDataImage* image);
// The member positions the grid offers: Max CH, or every position where the
// data lack the radio information.
int AllocationPositionCount(const RadioDataImage* image);
// The data hold the group rows (the group status) and the members' list
// numbers (the group status and the channel list).
bool HoldsAllocationGroupRows(const RadioDataImage* image);
bool HoldsAllocationMembers(const RadioDataImage* image);

// A place where a channel is a member.
struct regist_loc {
    int group;
    int position;
    bool operator==(const regist_loc&) const = default;
};

// The grid, its image and what its cells are painted with.
struct AllocationGridView {
    RadioDataImage* image = nullptr;
    CVSFlexGrid* grid = nullptr;
    QPixmap checkPicture;
    unsigned long disabledColor = 0xAAAAAA;
    unsigned long enabledColor = 0xFFFFFF;
};

class zone_allocation_grid {
public:
    zone_allocation_grid(RadioDataImage* image, CVSFlexGrid* grid, int groupCount, bool announceAvailable);

    // Fills the model and every cell of the groups shown from the image.
    void LoadFromImage(RadioDataImage* image);
    // Writes the cells into the image; with the allocation flag a group
    // other than the first that holds no channel becomes Not Used.
    void SaveToImage(RadioDataImage* image, bool withAllocation);
    // Changes one member (kNoChannel for none) in the model and its row.
    void AssignMember(int group, int position, std::uint32_t channel);
    // Changes a channel's tag in the model and in every TAG cell of a Used
    // group that shows it.
    void SetChannelTag(int channel, const std::string& text);

    AllocationCell ClassifyAllocationCell(long row, long column) const;
    // The cell's back colour is white: it may be edited, toggled and pasted onto.
    bool IsAllocationCellEnabled(long row, long column) const;
    // Draws a check cell: checked shows the check picture (with a blank text
    // in the group rows), unchecked the text " - ".
    void SetAllocationCheckCell(long row, long column, bool checked);
    // A member check cell is checked unless it reads " - ".
    bool IsCheckCellChecked(long row, long column) const;
    // Writes one value of a group row into the group's four cells.
    void SetGroupText(int group, long row, const std::string& text);

    int GroupCount() const { return m_groupCount; }
    // The channel at a member place; kNoChannel when none.
    std::uint32_t MemberAt(int group, int position) const;
    const std::vector<regist_loc>& Placements(int channel) const;
    const std::string& ChannelTag(int channel) const;
    AllocationGridView& View() { return m_view; }

private:
    void PaintGroup(int group, bool used, int count);
    void LoadGroupRows(int group);
    void LoadMembers(int group, int count);
    void LoadMemberRows(int group, int count);
    void SaveMembers(RadioDataImage* image, int group, int count, int& listPosition, bool withAllocation);
    std::string CellText(long row, long column) const;
    void SetCellText(long row, long column, const std::string& text);
    void PaintCells(long row1, long col1, long row2, long col2, bool enabled);
    bool IsGroupUsed(int group) const;
    void RemovePlacement(std::uint32_t channel, int group, int position);

    AllocationGridView m_view;
    int m_groupCount;
    bool m_announceAvailable;
    int m_channelCount = 0; // N as read at the last load
    std::array<std::vector<regist_loc>, kAllocationPositions> m_placements;
    std::vector<std::uint16_t> m_cells; // group-major, kAllocationPositions per group
    std::array<std::string, kAllocationPositions> m_tags;
};
