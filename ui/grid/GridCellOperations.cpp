#include "ui/grid/GridCellOperations.h"

#include "ui/controls/DialogHelpers.h"
#include "ui/grid/CVSFlexGrid.h"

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
    const std::string selection = grid->GetEditSelText();
    if (!selection.empty())
        CopyTextToClipboard(grid, selection);
}

void CopyGridSelectionToClipboard(CWnd* dialog) {
    if (dialog)
        CopyGridSelectionToClipboard(dynamic_cast<CVSFlexGrid*>(dialog->GetDlgItem(kGridScreenGridId)));
}

namespace {

constexpr long kCellBackColor = 6;
constexpr const char* kCheckOffText = " - ";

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

bool IsGridCellEnabled(const GridCellPainter& painter, long row, long column) {
    return painter.grid &&
           painter.grid->GetCell(kCellBackColor, GridVariant(row), GridVariant(column)).ToColor() ==
               painter.enabledColor;
}

bool IsGridCellSet(const GridCellPainter& painter, long row, long column) {
    return painter.grid && painter.grid->GetTextMatrix(row, column) != kCheckOffText;
}

std::string JoinOptionTexts(const OptionItem* table) {
    std::string text;
    if (!table)
        return text;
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
