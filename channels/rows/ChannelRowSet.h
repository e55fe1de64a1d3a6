#pragma once
// The rows of the channel grid: one ChannelDATA per channel of the working
// image, the option table of each grid column, and what the rows tell the
// grid about their cells. The grid pane builds one row set per grid build.
#include "channels/cells/ChannelCellMarks.h"
#include "channels/cells/ChannelColumnTable.h"
#include "data/channels/ChannelDATA.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct ChannelRowSet {
    std::vector<std::unique_ptr<ChannelDATA>> rows; // row i binds channel i
    int count = 0;
    // The option table of each column (null: the column has none), stored by
    // the grid pane from its column table.
    std::array<OptionItem*, kChannelGridColumns> columnTables{};
    RadioDataImage* image = nullptr;
    ChannelCellMarks* marks = &NoChannelCellMarks();
    // The mark each column that changes as a whole (the product type's) was
    // last given (-1 none, 0 usable, 1 locked): every row would mark such a
    // column the same, so it is marked again only when its mark changes (the
    // pane forgets these before a fill of all rows, which marks each once).
    std::array<std::int8_t, kChannelGridColumns> wholeColumnMarks;
    void ForgetWholeColumnMarks() { wholeColumnMarks.fill(-1); }

    ChannelRowSet() { ForgetWholeColumnMarks(); }
    ChannelDATA& Row(int row) const { return *rows[static_cast<std::size_t>(row)]; }
};

// Binds rows 0 to count - 1 (at most 1,024) to channels 0 to count - 1; the
// image is not changed. The owner window and the context go to every row
// unchanged; the column tables start empty.
std::unique_ptr<ChannelRowSet> BuildChannelRows(int count, RadioDataImage* image, void* owner, int context);
// Copies the option table pointers of the column table into the row set.
void SetColumnTablesFromDescs(ChannelRowSet& set, const std::vector<GridColumnDesc>& columns);

// A grid cell: grid row (header rows counted) and column.
struct GridCellRef {
    int row = 0;
    int column = 0;
    bool operator==(const GridCellRef&) const = default;
};
// The cells whose stored value had no label in their column's table, listed
// while cell texts are computed; the grid pane empties them after writing a
// row and empties the list.
std::vector<GridCellRef>& UnknownValueCells();

void CopyOptionItem(const OptionItem& from, OptionItem& to);
