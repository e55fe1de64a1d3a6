/*
 * Joins grid screens to the clipboard and to option tables; the dialog overload only finds the
 * grid and passes it to the other.
 */
#include "ui/GridCellOperations.h"

#include "ui/CVSFlexGrid.h"
#include "ui/DialogHelpers.h"

void PasteClipboardToGrid(CVSFlexGrid* grid) {
    if (!grid || !grid->GetSafeHwnd() || !grid->GetEditWindow())
        return;
    grid->SetEditSelText(PasteTextFromClipboard(grid));
}

void PasteClipboardToGrid(CWnd* dialog) {
    if (dialog)
        PasteClipboardToGrid(dynamic_cast<CVSFlexGrid*>(dialog->GetDlgItem(kGridScreenGridId)));
}

std::string JoinOptionTexts(const OptionItem* table) {
    std::string text;
    if (!table)
        return text;
    for (const OptionItem* row = table; row->key != kOptionEnd; ++row) {
        // The separator precedes each row but the first: labels A and B give "A|B".
        if (row != table)
            text += '|';
        text += row->label;
    }
    return text;
}
