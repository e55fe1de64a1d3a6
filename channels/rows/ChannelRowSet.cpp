/*
 * Builds the channel grid's rows over a radio image and supplies what a row set starts with: marks
 * that do nothing until the pane sets its own, and column tables copied in later.
 */
#include "channels/rows/ChannelRowSet.h"

#include "data/channels/ChannelRecord.h"

#include <algorithm>

namespace {

class NullMarks : public ChannelCellMarks {
public:
    void MarkUsable(int, int) override {}
    void MarkLocked(int, int) override {}
    void MarkEnabled(int, int) override {}
    void MarkDimmed(int, int) override {}
    void MarkLockedPlain(int, int) override {}
    int RowCount() const override { return 0; }
    int GridRow(int row) override { return row + kChannelGridFixedRows; }
    bool IsAllowInterruptionColumnHidden() override { return false; }
};

} // namespace

// One object serves every row set, which is possible because it holds no state.
ChannelCellMarks& NoChannelCellMarks() {
    static NullMarks marks;
    return marks;
}

std::unique_ptr<ChannelRowSet> BuildChannelRows(int count, RadioDataImage* image, void* owner, int context) {
    // A count of -5 gives no rows and 2000 gives 1,024; set->count takes this limited value, so it
    // agrees with the rows built.
    count = std::clamp(count, 0, kChannelCount);
    auto set = std::make_unique<ChannelRowSet>();
    set->rows.reserve(static_cast<std::size_t>(count));
    for (int channel = 0; channel < count; ++channel)
        set->rows.push_back(std::make_unique<ChannelDATA>(image, channel, owner, context));
    set->count = count;
    set->image = image;
    return set;
}

void SetColumnTablesFromDescs(ChannelRowSet& set, const std::vector<GridColumnDesc>& columns) {
    for (const GridColumnDesc& desc : columns)
        if (desc.column >= 0 && desc.column < kChannelGridColumns)
            set.columnTables[static_cast<std::size_t>(desc.column)] = desc.options;
}

std::vector<GridCellRef>& UnknownValueCells() {
    static std::vector<GridCellRef> cells;
    return cells;
}

void CopyOptionItem(const OptionItem& from, OptionItem& to) {
    to = from;
}
