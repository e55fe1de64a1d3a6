// The Edit commands of the LTR grids: a cell's text through the clipboard,
// whole rows through the pane's row clipboard, and the drag of rows.
#include "channels/ltr/LtrChannelGridPane.h"

#include "channels/options/CheckOptionTables.h"
#include "channels/pane/ChannelDragState.h"
#include "platform/sys/core/MessageBoxTypes.h"
#include "platform/win/dialogs/MessageBox.h"
#include "resources/ResourceIds.h"
#include "share/language/TranslatedFormat.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/grid/GridCellOperations.h"
#include "ui/grid/GridCellState.h"

namespace {

constexpr unsigned kNotInsertedText = IDS_CHANNELS_NOT_INSERTED;

// The row of the text in the table, or -1.
int RowOfLabel(const OptionItem* table, const std::string& text) {
    return table ? FindOptionRowByLabel(table, text) : -1;
}

} // namespace

// Row commands count only while the grid itself has the focus and the current cell is in the
// number column. An empty result makes the callers below do nothing.
std::vector<int> LtrChannelGridPane::CommandRows() {
    if (!GridFocused() || m_grid.GetCol() != 0)
        return {};
    return SelectedRows();
}

void LtrChannelGridPane::OnEditCopy() {
    if (!GridFocused() || !HasRows())
        return;
    const int column = static_cast<int>(m_grid.GetCol());
    // In the number column the general Copy command means whole rows; elsewhere it means the text
    // of the current cell.
    if (column == 0) {
        OnRowCopy();
        return;
    }
    std::string text = m_grid.GetTextMatrix(m_grid.GetRow(), column);
    if (IsCheckColumn(column)) {
        // The label's row in the column's own table picks the mark from the same row of the mark
        // table. A text not found gives -1 and copies the mark of row 0.
        const int index = RowOfLabel(m_table.Column(column).options, text);
        text = CheckMarkOptions()[static_cast<std::size_t>(index < 0 ? 0 : index)].label;
    }
    CopyTextToClipboard(this, text);
}

void LtrChannelGridPane::OnEditPaste() {
    // GridFocused is false while the cell editor has the focus, so a paste during an open edit
    // also takes this path.
    if (!GridFocused()) {
        PasteClipboardToGrid(&m_grid);
        return;
    }
    if (!HasRows())
        return;
    const int column = static_cast<int>(m_grid.GetCol());
    if (column == 0) {
        OnRowPaste();
        return;
    }
    const std::string text = PasteTextFromClipboard(this);
    // One clipboard text goes into the current column of all selected rows; PasteCell passes over
    // the rows that cannot take it.
    for (int row : SelectedRows())
        PasteCell(row, column, text);
    RebuildGroupList();
}

// Refuses silently: a locked cell or a text that does not suit the column leaves the cell as it
// was, and the paste goes on with the next row.
void LtrChannelGridPane::PasteCell(int row, int column, const std::string& text) {
    if (column >= m_table.ColumnCount() || !IsCellEditable(row, column))
        return;
    const GridColumnDesc& desc = m_table.Column(column);
    std::string value = text;
    if (desc.editKind == kEditText) {
        if (!AcceptPastedText(row, column, text))
            return;
    } else if (desc.editKind == kEditCheck) {
        // The column's table is recognised by its address, not its contents. Columns on
        // CheckOptions read the plain marks, other check columns the inverted ones.
        const OptionItem* marks = desc.options == CheckOptions().data() ? CheckMarkOptions().data()
                                                                        : CheckMarkOptionsInverted().data();
        const int index = RowOfLabel(marks, text);
        if (index < 0 || !desc.options)
            return;
        // Mark table and option table run in parallel: a mark found in row 1 becomes the label in
        // row 1 of the column's options.
        value = desc.options[index].label;
    } else if (!desc.options || !IsValidCellText(row, column, text)) {
        return;
    }
    const long gridRow = row + kLtrGridFixedRows;
    // The text must be in the grid first, because OnAfterEdit reads it back from there to store
    // it, just as after typing.
    m_grid.SetTextMatrix(gridRow, column, value);
    OnAfterEdit(gridRow, column);
}

void LtrChannelGridPane::OnRowCopy() {
    const std::vector<int> rows = CommandRows();
    if (!rows.empty())
        CopyRows(rows);
}

void LtrChannelGridPane::OnRowPaste() {
    const std::vector<int> rows = CommandRows();
    if (rows.empty())
        return;
    PasteRows(rows);
    // The row commands change the image behind the grid, so the rows are read again before the
    // redraw.
    FillAllRows();
    RedrawAll();
}

void LtrChannelGridPane::OnRowCut() {
    const std::vector<int> rows = CommandRows();
    if (rows.empty())
        return;
    CutRows(rows);
    FillAllRows();
    RedrawAll();
    RebuildGroupList();
}

void LtrChannelGridPane::OnRowInsert() {
    const std::vector<int> rows = CommandRows();
    if (rows.empty())
        return;
    // Only the first selected row counts, as the place to insert at; the number of selected rows
    // has no effect.
    const int dropped = InsertRows(rows.front());
    FillAllRows();
    RedrawAll();
    RebuildGroupList();
    // Rows that would land past the last row are left out; the user hears how many.
    if (dropped > 0)
        ::MessageBox(GetSafeHwnd(), FormatTranslatedString(kNotInsertedText, dropped), "",
                     MB_OK | MB_ICONEXCLAMATION);
}

void LtrChannelGridPane::OnRowNew() {
    const std::vector<int> rows = CommandRows();
    if (rows.empty())
        return;
    NewRow(rows.front());
    FillAllRows();
    RedrawAll();
    RebuildGroupList();
}

void LtrChannelGridPane::OnAssignToCurrentGroup() {
    const std::vector<int> rows = CommandRows();
    // There is no group list without a pane host, for instance in a pane made for printing, and
    // then nothing is assigned.
    HPainBaseDlg* groups = GroupListPane();
    if (rows.empty() || !groups)
        return;
    groups->InsertChannelsAtSelection(rows.data(), static_cast<int>(rows.size()));
    groups->RebuildList();
}

void LtrChannelGridPane::OnSetPri1() {
    // Works on the current row in any column, unlike the commands that use CommandRows. With the
    // cursor in a header row the result is negative and nothing happens.
    const int row = static_cast<int>(m_grid.GetRow()) - kLtrGridFixedRows;
    if (HasRows() && row >= 0 && row < RowCount())
        SetPri1Row(row);
}

void LtrChannelGridPane::OnCancelPri1() {
    CancelPri1Row();
}

void LtrChannelGridPane::OnStartDrag(const FlexGridDragData*, long*) {
    ChannelDragState& drag = SharedChannelDragState();
    // Clears the marks and flags of an earlier drag before this one sets its own; the state is
    // shared with other panes.
    drag = ChannelDragState{};
    drag.source = ChannelDragState::kFromChannelGrid;
    // Marks are indexed by data row, without the header rows, and PaintSelection uses them to
    // restore the selection. Rows beyond the size of the array stay unmarked.
    for (int row : SelectedRows())
        if (row < static_cast<int>(drag.marks.size()))
            drag.marks[static_cast<std::size_t>(row)] = 1;
}

void LtrChannelGridPane::OnCompleteDrag(long*) {
    ChannelDragState& drag = SharedChannelDragState();
    drag.source = ChannelDragState::kNoSource;
    // With at most one row selected there is no multiple selection to restore, so the next
    // PaintSelection must not apply the marks.
    if (m_grid.GetSelectedRows() <= 1)
        drag.flags &= ~ChannelDragState::kReselect;
}
