/*
 * Turns rows of the system grid into tab-separated text and pastes such text back. Copying joins
 * cells with tabs and rows with line feeds; pasting splits in the same way and passes each field
 * to PasteCellText, which decides by column kind whether the text is acceptable. Text that fails
 * its check leaves the cell as it was. Accepted edit and list texts are set first and then
 * reported through CellEdited, so the grid state applies its own rules to them.
 */
#include "signalling/sdl1200/Sdl1200SysClipboard.h"

#include "channels/options/CheckOptionTables.h"
#include "platform/sys/core/TextUtil.h"
#include "signalling/sdl1200/Sdl1200SysGridState.h"
#include "ui/edits/HEditBase.h"

#include <algorithm>

namespace {

constexpr std::size_t kPriIdDigits = 4;
constexpr std::size_t kGrpIdDigits = 3;

// Every piece between separators, empty ones and the last one too.
std::vector<std::string> Split(const std::string& text, char separator) {
    // The result has at least one piece: an empty text gives one empty piece, and "a\n" split at
    // the line feed gives "a" and an empty one.
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// A line of text that ended in CR LF keeps no CR.
std::string WithoutCarriageReturn(std::string line) {
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// A copied time shows its unit ("1.5 sec", "120 msec"): the number before it.
std::string WithoutUnit(const std::string& text, const std::string& unit) {
    // The leading space belongs to the match, so the unit "sec" does not cut "120 msec". A text
    // that is nothing but the suffix stays whole.
    const std::string suffix = " " + unit;
    if (!unit.empty() && text.size() > suffix.size() &&
        text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0)
        return text.substr(0, text.size() - suffix.size());
    return text;
}

bool IsTenthsColumn(int column) {
    return column == kSysAutoResetTimeColumn || column == kSysAckDecTimeColumn;
}

} // namespace

std::string Sdl1200SysClipboard::CopyCellText(long row, long column) const {
    GridCellModel& cells = m_state.Cells();
    if (!IsSdl1200SysCheckColumn(static_cast<int>(column)))
        return cells.Text(row, column);
    // A check cell is copied as the label of row 0 or 1 of the mark table; PasteCellText looks the
    // label up again and takes row 1 as set.
    return CheckMarkOptions()[cells.IsChecked(row, column) ? 1 : 0].label;
}

std::string Sdl1200SysClipboard::BuildRowsText(const std::vector<long>& rows) const {
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0)
            text += '\n';
        // Column 0 is copied although pasting skips it, which keeps the field count PasteRowCells
        // insists on. No line feed follows the last row, so one copied row comes back as a single
        // line.
        for (long column = 0; column < kSdl1200SysColumns; ++column) {
            if (column > 0)
                text += '\t';
            text += CopyCellText(rows[i], column);
        }
    }
    return text;
}

void Sdl1200SysClipboard::PasteCellText(long column, long row, const std::string& text) {
    const int system = Sdl1200SysGridState::GridCellToSystem(row, column);
    const int c = static_cast<int>(column);
    // A negative system means the position belongs to no system.
    if (system < 0 || !m_state.IsCellEditable(c, system))
        return;
    const Sdl1200SysColumnDesc& desc = Sdl1200SysColumnAt(c);
    switch (desc.kind) {
    case Sdl1200SysColumnKind::Edit:
        if (c == kSysPriIdColumn || c == kSysGrpIdColumn) {
            const std::size_t digits = c == kSysPriIdColumn ? kPriIdDigits : kGrpIdDigits;
            // The length must match exactly and FilterText must keep every character; a shorter ID
            // is refused, not padded with zeros.
            if (text.size() != digits || Sdl1200SysGridState::FilterText(c, text).size() != digits)
                return;
            m_state.SetText(c, system, text);
            m_state.CellEdited(c, system);
            return;
        }
        PasteNumber(c, system, text);
        return;
    case Sdl1200SysColumnKind::Check: {
        // This column is left untouched by a paste, whatever its field holds.
        if (c == kSysCallAlertHighColumn)
            return;
        // An unknown label gives a negative row and changes nothing, so it is not mistaken for a
        // cleared mark.
        const int mark = FindOptionRowByLabel(CheckMarkOptions().data(), text);
        if (mark >= 0)
            m_state.Cells().SetChecked(row, column, mark == 1);
        return;
    }
    case Sdl1200SysColumnKind::List:
        if (FindOptionRowByLabel(Sdl1200SysColumnOptions(c), text) < 0)
            return;
        m_state.SetText(c, system, text);
        m_state.CellEdited(c, system);
        return;
    default:
        return;
    }
}

// "Disable" is no time; a copied time's unit is left off before the
// character rule, so a copied row pastes its times too.
void Sdl1200SysClipboard::PasteNumber(int column, int system, const std::string& text) {
    const Sdl1200SysGridState::Words& words = m_state.GetWords();
    const bool tenths = IsTenthsColumn(column);
    // Stays "0" for the "Disable" word, which therefore becomes "0.0" in a tenths column and "0"
    // in a whole-number one.
    std::string number = "0";
    if (text != words.disable) {
        number = WithoutUnit(text, tenths ? words.sec : words.msec);
        if (number.empty() || Sdl1200SysGridState::FilterText(column, number).size() != number.size())
            return;
    }
    if (tenths) {
        // A decimal comma is accepted: "1,5" is parsed as 1.5. A text that passes the character
        // rule but does not parse as a number becomes 0.0.
        std::replace(number.begin(), number.end(), ',', '.');
        double value = 0;
        m_state.SetText(column, system, FormatString("%.1f", ParseWholeDouble(number, &value) ? value : 0.0));
    } else {
        long long value = 0;
        m_state.SetText(column, system, FormatString("%lld", ParseWholeLong(number, 10, &value) ? value : 0));
    }
    m_state.CellEdited(column, system);
}

void Sdl1200SysClipboard::PasteRowsText(const std::string& text, long currentRow,
                                        const std::vector<long>& selectedRows) {
    const std::vector<std::string> lines = Split(text, '\n');
    // A single line goes into every selected row, and currentRow is not used. Several lines ignore
    // the selection and run downwards from currentRow.
    if (lines.size() == 1) {
        for (long row : selectedRows)
            PasteRowCells(row, lines[0]);
        return;
    }
    const long lastRow = kSdl1200SysHeaderRows + kSdl1200SysGridSystems - 1;
    long row = currentRow;
    // Line and row advance together, so an empty line leaves its row unchanged instead of pulling
    // later lines up. Lines beyond the last system row are dropped.
    for (std::size_t i = 0; i < lines.size() && row <= lastRow; ++i, ++row)
        if (!WithoutCarriageReturn(lines[i]).empty())
            PasteRowCells(row, lines[i]);
}

void Sdl1200SysClipboard::PasteRowCells(long row, const std::string& line) {
    const std::vector<std::string> fields = Split(WithoutCarriageReturn(line), '\t');
    // A line with too few or too many fields is skipped whole, since its texts could land in the
    // wrong columns.
    if (fields.size() != static_cast<std::size_t>(kSdl1200SysColumns))
        return;
    // Starts after column 0. PasteCellText tests each cell afresh, so what CellEdited did for an
    // earlier column already counts for the later ones.
    for (long column = 1; column < kSdl1200SysColumns; ++column)
        PasteCellText(column, row, fields[static_cast<std::size_t>(column)]);
}
