/*
 * Turns call list rows into tab-separated text and back, with the grid state as the sole store.
 * Pasting narrows step by step: PasteRowsText picks the rows, PasteRowCells checks the field
 * count, and PasteCellText checks each value. Writes go through the grid state or its cell model.
 */
#include "signalling/sdl1200/Sdl1200CallClipboard.h"

#include "channels/options/CheckOptionTables.h"
#include "share/text/TextHelpers.h"
#include "signalling/sdl1200/Sdl1200CallGridState.h"
#include "signalling/sdl1200/Sdl1200CallOptionTables.h"

using namespace sdl1200call;

namespace {

using State = Sdl1200CallGridState;

bool IsCheckColumn(long column) {
    return column == kIdStatusColumn || column == kAckColumn ||
           (column >= kFirstSystemColumn && column < kColumns);
}

// Every piece between separators, an empty last one too: "a\tb\t" has 3
// fields.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    SplitString(text, separator, parts);
    // Empty text yields one empty field, so it takes the single-line path in PasteRowsText and is
    // then refused for its field count.
    if (text.empty() || text.ends_with(separator))
        parts.emplace_back();
    return parts;
}

} // namespace

std::string Sdl1200CallClipboard::CopyCellText(long row, long column) const {
    const GridCellModel& cells = m_state.Cells();
    if (!IsCheckColumn(column))
        return cells.Text(row, column);
    return CheckMarkOptions()[cells.IsChecked(row, column) ? 1 : 0].label;
}

std::string Sdl1200CallClipboard::BuildRowsText(const std::vector<long>& rows) const {
    std::string text;
    for (const long row : rows) {
        // Works as a test for the first row because every row adds its tabs even when all its
        // cells are empty.
        if (!text.empty())
            text += '\n';
        for (int column = 0; column < kColumns; ++column) {
            if (column > 0)
                text += '\t';
            text += CopyCellText(row, column);
        }
    }
    return text;
}

void Sdl1200CallClipboard::PasteRowsText(const std::string& text, long currentRow,
                                         const std::vector<long>& selectedRows) {
    const std::vector<std::string> lines = Split(text, "\n");
    // A single row that ends in a line break counts as two lines, so it goes to currentRow and not
    // to the selected rows; the empty second line is skipped.
    if (lines.size() == 1) {
        for (const long row : selectedRows)
            PasteRowCells(row, text);
        return;
    }
    long row = currentRow;
    for (std::size_t i = 0; i < lines.size() && row <= State::kLastRow; ++i, ++row)
        if (!lines[i].empty())
            PasteRowCells(row, lines[i]);
}

void Sdl1200CallClipboard::PasteRowCells(long row, const std::string& line) {
    const bool crLf = !line.empty() && line.back() == '\r';
    const std::vector<std::string> fields = Split(crLf ? line.substr(0, line.size() - 1) : line, "\t");
    if (fields.size() != static_cast<std::size_t>(kColumns))
        return;
    // Comes before the cells, so that PasteCellText tests whether they are editable with the call
    // already in use.
    if (State::IsCallRow(row))
        m_state.SetCallInUse(State::CallOf(row), true);
    for (int column = 0; column < kColumns; ++column)
        PasteCellText(column, row, fields[static_cast<std::size_t>(column)]);
}

void Sdl1200CallClipboard::PasteCellText(long column, long row, const std::string& text) {
    if (column == kIdStatusColumn || !m_state.IsCellEditable(column, row))
        return;
    GridCellModel& cells = m_state.Cells();
    switch (column) {
    case kNumberColumn:
    case kTonePlayColumn:
        return;
    case kTypeColumn:
    case kRingToneColumn: {
        const OptionItem* table =
            column == kTypeColumn ? Sdl1200CallTypeOptions().data() : Sdl1200RingToneOptions().data();
        if (FindOptionRowByLabel(table, text) < 0)
            return;
        cells.SetText(row, column, text);
        break;
    }
    case kIdColumn: {
        std::string id;
        for (const char c : text) {
            // All or nothing: one refused character leaves the old ID, and so does a length other
            // than four, such as "12A".
            const int key = m_state.FilterIdKey(row, static_cast<unsigned char>(c));
            if (key == 0)
                return;
            id += static_cast<char>(key);
        }
        if (id.size() != 4)
            return;
        cells.SetText(row, column, id);
        break;
    }
    case kTagColumn:
        cells.SetText(row, column, text);
        break;
    default: {
        const int mark = FindOptionRowByLabel(CheckMarkOptions().data(), text);
        // The row found by label in one table indexes the other, so both must keep the same order.
        if (mark >= 0)
            m_state.SetCheckCell(column, row, CheckOptions()[static_cast<std::size_t>(mark)].key != 0);
        return;
    }
    }
    // Reached just by text cells that were written; check cells return earlier.
    m_state.CellEdited(row, column);
}
