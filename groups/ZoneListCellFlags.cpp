/*
 * Keeps one edit flag per cell in a flat array shared through a single instance; reads outside the
 * block give false and writes there are dropped.
 */
#include "groups/ZoneListCellFlags.h"

#include <algorithm>

ZoneListCellFlags::ZoneListCellFlags() {
    m_flags.fill(1);
}

bool ZoneListCellFlags::IsEditable(int gridRow, int column) const {
    if (gridRow < 0 || gridRow >= kRows || column < 0 || column >= kZoneListColumns)
        return false;
    // Rows lie one after another, so with 9 columns the cell at row 2, column 3 is byte 2 * 9 + 3
    // = 21.
    return m_flags[static_cast<std::size_t>(gridRow * kZoneListColumns + column)] != 0;
}

void ZoneListCellFlags::SetRowEditable(int gridRow, bool editable) {
    if (gridRow < 0 || gridRow >= kRows)
        return;
    const auto first = m_flags.begin() + gridRow * kZoneListColumns;
    std::fill(first, first + kZoneListColumns, editable ? 1 : 0);
}

ZoneListCellFlags& GetZoneListCellFlags() {
    static ZoneListCellFlags flags;
    return flags;
}

void ZoneListCellFlags::SetEditable(int gridRow, int column, bool editable) {
    if (gridRow < 0 || gridRow >= kRows || column < 0 || column >= kZoneListColumns)
        return;
    m_flags[static_cast<std::size_t>(gridRow * kZoneListColumns + column)] = editable ? 1 : 0;
}
