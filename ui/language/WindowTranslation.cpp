/*
 * Carries texts between windows and the language table by way of option rows: English text goes in
 * as the base, and the label that comes back is shown. The rid that selects the translation is
 * made from a kind, a screen and a control id. Combo and list box fills translate a table first
 * and then add its rows, while a grid header is first read into a temporary table and written back
 * cell by cell.
 */
#include "ui/language/WindowTranslation.h"

#include "platform/win/controls/CComboBox.h"
#include "platform/win/controls/CListBox.h"
#include "share/language/LanguageTable.h"
#include "share/language/Translation.h"
#include "ui/controls/DialogHelpers.h"
#include "ui/grid/CVSFlexGrid.h"

namespace {

// List boxes translate under the screen key of the list-box screen,
// whichever dialog shows them.
constexpr int kListBoxScreen = 227;

// Lists the fixed rows' cells row by row, so that a cell's index gives its position back. Captions
// may be shorter than the grid: cells beyond them get an empty base text but still take a place,
// or later cells would shift.
OptionTable GridHeaderTable(const CVSFlexGrid& grid, const GridCaptions* captions) {
    const long rows = grid.GetFixedRows();
    const long cols = grid.GetCols();
    OptionTable table;
    for (long r = 0; r < rows; ++r) {
        for (long c = 0; c < cols; ++c) {
            OptionItem cell{0, "", ""};
            if (!captions)
                cell.baseText = grid.GetTextMatrix(r, c);
            else if (r < static_cast<long>(captions->size()) &&
                     c < static_cast<long>((*captions)[static_cast<std::size_t>(r)].size()))
                cell.baseText = (*captions)[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            table.push_back(std::move(cell));
        }
    }
    table.push_back(OptionItem{kOptionEnd, "", ""});
    return table;
}

} // namespace

void TranslateWindowText(CWnd* window, int controlId, int screen, int kind) {
    if (!window)
        return;
    const std::string text = window->GetWindowText();
    // The label starts as the current text, so a lookup that leaves the row alone puts the same
    // text back.
    OptionItem row{0, text, text};
    TranslateSingleOption(&row, MakeRid(kind, screen, controlId));
    if (!row.label.empty())
        window->SetWindowText(row.label);
}

void TranslateGridHeader(CVSFlexGrid* grid, int screen, const GridCaptions* captions) {
    if (!grid)
        return;
    OptionTable table = GridHeaderTable(*grid, captions);
    SaveOptionBaseTexts(table.data());
    TranslateOptionTable(MakeRid(0, screen, grid->GetDlgCtrlID()), table.data());
    const long cols = grid->GetCols();
    // Undoes the row-by-row order: with 4 columns, index 6 is row 1, column 2. The bound leaves
    // out the end row, and a grid without columns never reaches the division.
    for (std::size_t i = 0; i + 1 < table.size(); ++i)
        grid->SetTextMatrix(static_cast<long>(i) / cols, static_cast<long>(i) % cols, table[i].label);
}

bool FillComboTranslated(OptionItem* table, CComboBox* combo, int screen, int kind, int key) {
    if (!table || !combo)
        return false;
    // Must outlive rows, which may point into it.
    OptionTable printCopy;
    const OptionItem* rows =
        TranslateOptionTableForShow(MakeRid(kind, screen, combo->GetDlgCtrlID()), table, &printCopy);
    return FillComboFromTable(combo, rows, key);
}

void FillListBoxTranslated(CListBox* list, int kind, OptionItem* table, int key) {
    if (!list || !table)
        return;
    OptionTable printCopy;
    const OptionItem* rows =
        TranslateOptionTableForShow(MakeRid(kind, kListBoxScreen, list->GetDlgCtrlID()), table, &printCopy);
    list->SetRedraw(FALSE);
    for (int i = 0; rows[i].key != kOptionEnd; ++i) {
        if (rows[i].label.empty())
            continue;
        const int index = list->AddString(rows[i].label);
        // The key travels with the item because list positions differ from table rows once rows
        // without a label are skipped.
        list->SetItemData(index, static_cast<DWORD_PTR>(rows[i].key));
    }
    // Stays 0 when no item carries the key; with duplicate keys the first item wins.
    int selected = 0;
    for (int i = 0; i < list->GetCount(); ++i) {
        if (static_cast<int>(list->GetItemData(i)) == key) {
            selected = i;
            break;
        }
    }
    list->SetCurSel(selected);
    list->SetRedraw(TRUE);
    // Nothing was drawn while redraw was off, so the list has to be painted afresh.
    list->Invalidate();
}
