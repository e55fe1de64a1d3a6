#pragma once
// Copy and paste of the SDL1200 call list as clipboard text. A cell copies
// as its text, a check cell as "v" or "-"; rows copy as one line each, the
// 24 cells of a row joined by TAB and the lines by "\n". A pasted value
// passes the same key rule and cell rules as a typed one; a value a cell
// does not take leaves that cell as it was, and the rest is still pasted.
#include <string>
#include <vector>

class Sdl1200CallGridState;

class Sdl1200CallClipboard {
public:
    explicit Sdl1200CallClipboard(Sdl1200CallGridState& state) : m_state(state) {}

    std::string CopyCellText(long row, long column) const;
    // The rows' lines, in the order given, with no line break after the last.
    std::string BuildRowsText(const std::vector<long>& rows) const;

    // Into one cell, as if typed there; only an editable cell takes it.
    void PasteCellText(long column, long row, const std::string& text);
    // Several lines go to the rows from currentRow down, one a row, while
    // rows remain (an empty line keeps its row as it is); one line goes to
    // every selected row.
    void PasteRowsText(const std::string& text, long currentRow, const std::vector<long>& selectedRows);
    // A line of exactly 24 fields: the call is made in use, then field k goes
    // into column k (the call number stays). A CR ending the line is no
    // part of its last field.
    void PasteRowCells(long row, const std::string& line);

private:
    Sdl1200CallGridState& m_state;
};
