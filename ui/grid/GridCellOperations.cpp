/*
 * Works on a grid's open editor and on single cells, with the cell itself as the record of its
 * state: the back colour says whether it is editable, the text whether it is checked. The calls
 * that take a dialog look up its grid and pass it to the overload that does the work. With no
 * grid, the changing calls do nothing and the state queries answer false or 0.
 */
#include "ui/grid/GridCellOperations.h"

#include "ui/controls/DialogHelpers.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/grid/GridCellModel.h"

void PasteClipboardToGrid(CVSFlexGrid* grid) {
    if (!grid || !grid->GetSafeHwnd() || !grid->GetEditWindow())
        return;
    grid->SetEditSelText(PasteTextFromClipboard(grid));
}

void PasteClipboardToGrid(CWnd* dialog) {
    if (dialog)
        PasteClipboardToGrid(dynamic_cast<CVSFlexGrid*>(dialog->GetDlgItem(kGridScreenGridId)));
}

void CopyGridSelectionToClipboard(CVSFlexGrid* grid) {
    if (!grid || !grid->GetSafeHwnd() || !grid->GetEditWindow())
        return;
    // An empty selection leaves the clipboard as it was rather than emptying it.
    const std::string selection = grid->GetEditSelText();
    if (!selection.empty())
        CopyTextToClipboard(grid, selection);
}

void CopyGridSelectionToClipboard(CWnd* dialog) {
    if (dialog)
        CopyGridSelectionToClipboard(dynamic_cast<CVSFlexGrid*>(dialog->GetDlgItem(kGridScreenGridId)));
}

namespace {

constexpr long kCellPicture = 3;
constexpr long kCellBackColor = 6;

void SetCellBackColor(const GridCellPainter& painter, long row, long column, unsigned long color) {
    if (painter.grid)
        painter.grid->SetCell(kCellBackColor, GridVariant(row), GridVariant(column), GridVariant(row),
                              GridVariant(column), GridVariant::FromColor(static_cast<GridColor>(color)));
}

} // namespace

void SetGridCellDisabledColor(long row, const GridCellPainter& painter, long column) {
    SetCellBackColor(painter, row, column, painter.disabledColor);
}

void SetGridCellEnabledColor(long row, const GridCellPainter& painter, long column) {
    SetCellBackColor(painter, row, column, painter.enabledColor);
}

GridColor GetGridCellBackColor(const GridCellPainter& painter, long row, long column) {
    return painter.grid
               ? painter.grid->GetCell(kCellBackColor, GridVariant(row), GridVariant(column)).ToColor()
               : 0;
}

bool IsGridCellEnabled(const GridCellPainter& painter, long row, long column) {
    return painter.grid && GetGridCellBackColor(painter, row, column) == painter.enabledColor;
}

bool IsGridCellSet(const GridCellPainter& painter, long row, long column) {
    return painter.grid && painter.grid->GetTextMatrix(row, column) != kCheckCellOffText;
}

// Column comes before row here, unlike in IsGridCellSet; both are long, so the compiler accepts
// swapped arguments.
void SetGridCellCheck(long column, long row, const GridCellPainter& painter, bool set) {
    if (!painter.grid)
        return;
    painter.grid->SetTextMatrix(row, column, set ? "" : kCheckCellOffText);
    painter.grid->SetCell(kCellPicture, GridVariant(row), GridVariant(column), GridVariant(row),
                          GridVariant(column), set ? GridVariant(painter.checkPicture) : GridVariant());
}

void SetGridComboListText(const GridCellPainter& painter, const std::string& text) {
    if (painter.grid)
        painter.grid->SetComboList(text);
}

std::string JoinOptionTexts(const OptionItem* table) {
    std::string text;
    if (!table)
        return text;
    // The table must close with a kOptionEnd row, the only stop of this loop. Separators go by
    // position, not by text: labels "", "Low", "High" give "|Low|High", so entries keep the order
    // and number of the table rows.
    for (const OptionItem* row = table; row->key != kOptionEnd; ++row) {
        if (row != table)
            text += '|';
        text += row->label;
    }
    return text;
}

bool SetGridColumnComboList(const OptionItem* table, CVSFlexGrid* grid) {
    if (grid)
        grid->SetComboList(JoinOptionTexts(table));
    return true;
}
