/*
 * Passes each mark on to the shared cell state of the channel grid and keeps nothing itself, so
 * every instance acts on the same grid.
 */
#include "channels/pane/ChannelGridCellMarks.h"

#include "channels/cells/ChannelColumnTable.h"
#include "ui/grid/GridCellState.h"

void ChannelGridCellMarks::MarkUsable(int row, int column) {
    g_ChannelGridCellState.UnlockCell(row, column);
}

void ChannelGridCellMarks::MarkLocked(int row, int column) {
    g_ChannelGridCellState.LockCell(row, column);
}

void ChannelGridCellMarks::MarkEnabled(int row, int column) {
    SetChannelCellEnabled(row, column);
}

void ChannelGridCellMarks::MarkDimmed(int row, int column) {
    SetChannelCellDimmed(row, column);
}

void ChannelGridCellMarks::MarkLockedPlain(int row, int column) {
    SetChannelCellLocked(row, column);
}

int ChannelGridCellMarks::RowCount() const {
    return g_ChannelGridCellState.Rows();
}

// Without a grid the channel grid's own header rows still count.
int ChannelGridCellMarks::GridRow(int row) {
    // Without a grid, row 0 maps to kChannelGridFixedRows, the first row below the headers.
    return g_ChannelGridCellState.Grid() != nullptr ? static_cast<int>(g_ChannelGridCellState.GridRow(row))
                                                    : row + kChannelGridFixedRows;
}

bool ChannelGridCellMarks::IsAllowInterruptionColumnHidden() {
    // The leading :: selects the free function; without it the method would call itself endlessly.
    return ::IsAllowInterruptionColumnHidden();
}
