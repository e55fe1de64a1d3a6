#pragma once
// Copy and paste of the SDL1200 call list: at the Call No. column whole call
// rows (the 24 cell texts of a row joined by TAB, rows by "\n"), elsewhere
// the current cell. Pasted texts pass the same key rule and cell rules as
// typing; a text a cell does not take leaves that cell as it was.
#include <string>

class CSDL1200CallDlg;

class Sdl1200CallClipboard {
public:
    explicit Sdl1200CallClipboard(CSDL1200CallDlg& dialog) : m_dialog(dialog) {}

    // Edit > Copy and Edit > Paste with the grid focused.
    void Copy();
    void Paste();

    // A cell's copy text: check cells "v" or "-", other cells their text.
    std::string CopyCellText(long row, long column);
    // The selected rows, in the grid's order.
    std::string RowsText();
    // Lines go to the rows from the current one down (an empty line keeps
    // its row); a text of one line goes to every selected row.
    void PasteRowsText(const std::string& text);
    // A line of exactly 24 fields: the call is made in use, then each field
    // goes to its cell.
    void PasteRowCells(long row, const std::string& line);
    void PasteCellText(long column, long row, const std::string& text);

private:
    CSDL1200CallDlg& m_dialog;
};
