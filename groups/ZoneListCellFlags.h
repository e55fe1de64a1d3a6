#pragma once
// Which cells of the group list take an edit: one byte per cell of the
// grid's first rows (the two header rows and a row for each of the 1,024
// channels the list may show) and its 9 columns, stored row by row, 1
// (editable) at start. The pane clears the row of a position that has no
// entry in the channel list, so that nothing is ever written past the
// list's end, and the cells of a listed channel that name no position.
#include "data/groups/ZoneChannelList.h"
#include "groups/ZoneListColumns.h"

#include <array>
#include <cstdint>

class ZoneListCellFlags {
public:
    static constexpr int kRows = 2 + kChannelListLength;

    ZoneListCellFlags();
    // False for a cell outside the block.
    bool IsEditable(int gridRow, int column) const;
    void SetRowEditable(int gridRow, bool editable);
    void SetEditable(int gridRow, int column, bool editable);

private:
    std::array<std::uint8_t, kRows * kZoneListColumns> m_flags;
};

// The group list's block (one for the program: one group list exists at a time).
ZoneListCellFlags& GetZoneListCellFlags();
