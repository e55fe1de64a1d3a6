#pragma once
// What the channel row model tells the grid about a cell while it computes
// the cell's text: whether the cell may be edited and how it is shown. The
// grid pane hands the row set an implementation over the channel grid's cell
// state; without one (printing, tests of the texts alone) nothing is marked.
// Rows are data rows (channel indexes); columns are grid columns.
class ChannelCellMarks {
public:
    virtual ~ChannelCellMarks() = default;
    // Editable and not greyed.
    virtual void MarkUsable(int row, int column) = 0;
    // Not editable and greyed; the column is noted as holding a locked cell.
    virtual void MarkLocked(int row, int column) = 0;
    // The three states of the ENCR Code column: editable with normal text,
    // not editable with grey text, and locked with normal text.
    virtual void MarkEnabled(int row, int column) = 0;
    virtual void MarkDimmed(int row, int column) = 0;
    virtual void MarkLockedPlain(int row, int column) = 0;
    // The rows the state covers (columns that change as a whole walk them all).
    virtual int RowCount() const = 0;
    // The grid row that shows the data row.
    virtual int GridRow(int row) = 0;
    virtual bool IsAllowInterruptionColumnHidden() = 0;
};

// Marks nothing; grid row = row + the channel grid's two header rows.
ChannelCellMarks& NoChannelCellMarks();
