/*
 * Copies and pastes grid text, with the current column choosing the unit: column 0 means whole
 * rows, another column a single cell. When the grid lacks the focus but a cell editor is open, the
 * editor's text is used instead. Row and cell pastes both end in PasteCell, which takes only
 * labels from the column's own table, so StoreToImage can turn them back into keys.
 */
#include "groups/search/SearchSettingClipboard.h"

#include "groups/search/CSearchSettingDlg.h"
#include "share/text/TextHelpers.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/grid/GridCellOperations.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::size_t kRowFields = 3;

} // namespace

void SearchSettingClipboard::Copy() {
    CVSFlexGrid* grid = m_dialog.Grid();
    if (!m_dialog.IsGridFocused()) {
        if (grid->GetEditWindow())
            CopyTextToClipboard(&m_dialog, grid->GetEditSelText());
        return;
    }
    if (grid->GetCol() != 0) {
        CopyTextToClipboard(&m_dialog, grid->GetTextMatrix(grid->GetRow(), grid->GetCol()));
        return;
    }
    const std::string text = SelectedRowsText();
    if (!text.empty())
        CopyTextToClipboard(&m_dialog, text);
}

// Lines are parted by newlines with none at the end, so one copied row holds no newline and
// PasteRows can put it into every selected row.
std::string SearchSettingClipboard::SelectedRowsText() {
    CVSFlexGrid* grid = m_dialog.Grid();
    std::string text;
    const long selected = grid->GetSelectedRows();
    for (long i = 0; i < selected; ++i) {
        const long row = grid->GetSelectedRow(i);
        if (i > 0)
            text += '\n';
        for (long column = 0; column < grid->GetCols(); ++column) {
            if (column > 0)
                text += '\t';
            text += grid->GetTextMatrix(row, column);
        }
    }
    return text;
}

void SearchSettingClipboard::Paste() {
    CVSFlexGrid* grid = m_dialog.Grid();
    if (!m_dialog.IsGridFocused()) {
        if (grid->GetEditWindow())
            PasteClipboardToGrid(grid);
        return;
    }
    const std::string text = PasteTextFromClipboard(&m_dialog);
    if (grid->GetCol() != 0) {
        PasteCell(grid->GetRow(), grid->GetCol(), text);
        return;
    }
    if (text.empty())
        return;
    grid->SetRedraw(false);
    PasteRows(text);
    grid->SetRedraw(true);
}

// Lines go to the rows from the current one down (an empty line leaves its
// row alone); a single line goes to every selected row.
void SearchSettingClipboard::PasteRows(const std::string& text) {
    CVSFlexGrid* grid = m_dialog.Grid();
    if (text.find('\n') == std::string::npos) {
        const long selected = grid->GetSelectedRows();
        for (long i = 0; i < selected; ++i)
            PasteRow(grid->GetSelectedRow(i), text);
        return;
    }
    std::vector<std::string> lines;
    SplitString(text, "\n", lines);
    long row = grid->GetRow();
    for (const std::string& line : lines) {
        // Lines that would fall below the last grid row are dropped.
        if (row >= grid->GetRows())
            break;
        if (!line.empty())
            PasteRow(row, line);
        // The row moves on even if its line was empty or refused, so later lines keep their
        // places.
        ++row;
    }
}

void SearchSettingClipboard::PasteRow(long row, const std::string& text) {
    // A line needs exactly two tabs, or its row stays as it is.
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\t')) != kRowFields - 1)
        return;
    std::vector<std::string> fields;
    SplitString(text, "\t", fields);
    fields.resize(kRowFields); // a row copied with its last cell empty ends with a tab
    // The number label in column 0 is refused by PasteCell, which finds no options for it, so rows
    // can be pasted onto other groups. Each field is judged alone: a bad one does not stop the
    // next.
    for (std::size_t column = 0; column < kRowFields; ++column)
        PasteCell(row, static_cast<long>(column), fields[column]);
}

bool SearchSettingClipboard::PasteCell(long row, long column, const std::string& text) {
    const OptionItem* options = m_dialog.ColumnOptions(column);
    if (!options || !m_dialog.IsEditableCell(row, column) || FindOptionRowByLabel(options, text) < 0)
        return false;
    m_dialog.Grid()->SetTextMatrix(row, column, text);
    return true;
}
