#pragma once
// Which cells of the group list take an edit: one byte per cell of the
// grid's 514 first rows (the two header rows and the 512 positions a group
// shows) and its 9 columns, stored row by row, 1 (editable) at start. The
// pane clears the row of a position that has no entry in the channel list,
// so that nothing is ever written past the list's end.
#include "groups/ZoneListColumns.h"

#include <array>
#include <cstdint>

class ZoneListCellFlags {
public:
    static constexpr int kRows = 514;

    ZoneListCellFlags();
    // False for a cell outside the block.
    bool IsEditable(int gridRow, int column) const;
    void SetRowEditable(int gridRow, bool editable);

private:
    std::array<std::uint8_t, kRows * kZoneListColumns> m_flags;
};

// The group list's block (one for the program: one group list exists at a time).
ZoneListCellFlags& GetZoneListCellFlags();
