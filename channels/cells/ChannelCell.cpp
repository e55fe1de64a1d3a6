/*
 * Reads and writes one grid cell's record fields, with the channel row as the field index, and
 * sets its edit marks. The methods are const, yet they change the image, marks and column notes
 * shared through the row set.
 */
#include "channels/cells/ChannelCell.h"

#include "channels/rows/ChannelGridCells.h"
#include "data/fields/settings/ChannelRecordFields.h"

bool ChannelCell::BothModeBitsSet() const {
    return Field(kField_ChannelDigAna) != 0 && Field(kField_ChannelDigAnaBit1) != 0;
}

std::uint32_t ChannelCell::Field(const DirectField& field) const {
    return ReadStoredField(field, Image()->bytes, static_cast<std::uint32_t>(row));
}

void ChannelCell::SetField(const DirectField& field, std::uint32_t value) const {
    WriteStoredField(field, Image()->bytes, value, static_cast<std::uint32_t>(row));
}

std::string ChannelCell::Label(const OptionItem* table, int key) const {
    return GetChannelCellLabel(column, set, row, table, key);
}

std::string ChannelCell::Lock() const {
    Marks().MarkLocked(row, column);
    return {};
}

void ChannelCell::MarkWholeColumn(bool locked) const {
    std::int8_t& last = set.wholeColumnMarks[static_cast<std::size_t>(column)];
    // The column is walked only when the wanted state differs from the noted one, so a repeat call
    // from another row costs one comparison.
    if (last == (locked ? 1 : 0))
        return;
    last = locked ? 1 : 0;
    ChannelCellMarks& marks = Marks();
    // A row the data do not hold stays locked.
    for (int r = 0; r < marks.RowCount(); ++r) {
        // Unlocking still locks the rows from set.count up and the cells IsChannelCellHeld
        // reports.
        if (locked || (r < set.count && !IsChannelCellHeld(set, r, column)))
            marks.MarkLocked(r, column);
        else
            marks.MarkUsable(r, column);
    }
}

int KeyOfText(const OptionItem* table, const std::string& text) {
    if (table == nullptr)
        return 0;
    const int row = FindOptionRowByLabel(table, text);
    return table[row < 0 ? 0 : row].key;
}
