#pragma once
// Copy and paste of the SDL1200 System grid as clipboard text. A cell copies
// as its text, a check cell as "v" or "-"; rows copy as one line each, the
// 39 cells of a row joined by TAB and the lines by "\n". A pasted value goes
// through the same character rule, normalisation and dependent-cell rules
// as a typed one; a value that does not fit its cell changes nothing and
// says nothing, and the other cells of the row are still pasted.
#include <string>
#include <vector>

class Sdl1200SysGridState;

class Sdl1200SysClipboard {
public:
    explicit Sdl1200SysClipboard(Sdl1200SysGridState& state) : m_state(state) {}

    std::string CopyCellText(long row, long column) const;
    // The rows' lines, in the order given, with no line break after the last.
    std::string BuildRowsText(const std::vector<long>& rows) const;

    // Into one cell, as if typed there; only an editable data cell takes it.
    void PasteCellText(long column, long row, const std::string& text);
    // Several lines go to the rows from currentRow down, one a row, while
    // rows remain (an empty line keeps its row as it is); one line goes to
    // every selected row.
    void PasteRowsText(const std::string& text, long currentRow, const std::vector<long>& selectedRows);
    // A line of exactly 39 fields into the row, field k into column k (the
    // system number stays).
    void PasteRowCells(long row, const std::string& line);

private:
    void PasteNumber(int column, int system, const std::string& text);

    Sdl1200SysGridState& m_state;
};
