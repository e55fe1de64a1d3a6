#pragma once
// The row model's cell marks kept in the channel grid's cell state: usable
// and locked cells become its enabled and greyed flags, the three states of
// the ENCR Code column its channel-cell colours, and the texts and rows are
// read from the grid the state is attached to.
#include "channels/cells/ChannelCellMarks.h"

class ChannelGridCellMarks : public ChannelCellMarks {
public:
    void MarkUsable(int row, int column) override;
    void MarkLocked(int row, int column) override;
    void MarkEnabled(int row, int column) override;
    void MarkDimmed(int row, int column) override;
    void MarkLockedPlain(int row, int column) override;
    int RowCount() const override;
    int GridRow(int row) override;
    bool IsAllowInterruptionColumnHidden() override;
};
