#pragma once
// Copy and Paste of the search setting grid. With the row-number column
// current they work on whole rows (cells joined by tabs, rows by newlines);
// elsewhere on the current cell. A pasted text changes a cell only when it
// is exactly one of the labels the cell can choose from.
#include <string>

class CSearchSettingDlg;

class SearchSettingClipboard {
public:
    explicit SearchSettingClipboard(CSearchSettingDlg& dialog) : m_dialog(dialog) {}

    void Copy();
    void Paste();
    // Takes the text into the cell when the cell is editable and the text
    // is one of its column's labels; true when it was taken.
    bool PasteCell(long row, long column, const std::string& text);
    // Fills the row's cells from a row text of exactly three tab-separated
    // fields (the first, the row number, is never pasted).
    void PasteRow(long row, const std::string& text);

private:
    std::string SelectedRowsText();
    void PasteRows(const std::string& text);

    CSearchSettingDlg& m_dialog;
};
