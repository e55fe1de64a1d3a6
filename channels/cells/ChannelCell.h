#pragma once
// One cell of the channel grid while the row model works on it: the row set,
// the channel row and the column, with the helpers that the per-column rules
// share (the channel's kind, raw field access, labels, and the marks that
// say whether the cell may be edited).
#include "channels/rows/ChannelRowSet.h"
#include "data/fields/DirectField.h"

#include <cstdint>
#include <string>

struct ChannelCell {
    ChannelRowSet& set;
    int row;
    int column;

    ChannelDATA& Data() const { return set.Row(row); }
    RadioDataImage* Image() const { return set.image; }
    int Channel() const { return row; }
    ChannelCellMarks& Marks() const { return *set.marks; }
    OptionItem* Table() const { return set.columnTables[static_cast<std::size_t>(column)]; }

    // Word 0 bit 0 set.
    bool IsAnalog() const { return Data().GetDigitalFlag() != 0; }
    // Word 0 bits 0 and 1 both set (the Dig/Ana column's "A").
    bool BothModeBitsSet() const;
    std::uint32_t Field(const DirectField& field) const;
    void SetField(const DirectField& field, std::uint32_t value) const;

    // The label of the key in the table; a key without a label is listed in
    // UnknownValueCells and gives the table's end-row label.
    std::string Label(const OptionItem* table, int key) const;
    std::string ColumnLabel(int key) const { return Label(Table(), key); }
    std::string ColumnLabel(std::uint32_t key) const { return ColumnLabel(static_cast<int>(key)); }

    void MarkUsable() const { Marks().MarkUsable(row, column); }
    // Marks the cell locked; a locked cell shows no text.
    std::string Lock() const;
    // Every row of the column usable or locked.
    void MarkWholeColumn(bool locked) const;
};

// The key of the row whose label is the text; the key of row 0 when no row
// has it; 0 for a column without a table.
int KeyOfText(const OptionItem* table, const std::string& text);
