#include "signalling/sdl1200/Sdl1200CallClipboard.h"

#include "channels/options/CheckOptionTables.h"
#include "signalling/sdl1200/CSDL1200CallDlg.h"
#include "signalling/sdl1200/Sdl1200CallOptionTables.h"
#include "ui/controls/DialogHelpers.h"

#include <vector>

using namespace sdl1200call;

namespace {

using Dlg = CSDL1200CallDlg;

constexpr int kRedrawProperty = 31;
constexpr long kLastRow = Dlg::kFixedRows + Dlg::kCalls - 1;

bool IsCallRow(long row) {
    return row >= Dlg::kFixedRows && row <= kLastRow;
}

bool IsCheckColumn(long column) {
    return column == kIdStatusColumn || column == kAckColumn ||
           (column >= kFirstSystemColumn && column < kColumns);
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// A line of CR LF text loses its CR, so its last field pastes too.
std::string WithoutCarriageReturn(const std::string& line) {
    return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
}

} // namespace

std::string Sdl1200CallClipboard::CopyCellText(long row, long column) {
    const std::string text = m_dialog.Grid()->GetTextMatrix(row, column);
    if (!IsCheckColumn(column))
        return text;
    return CheckMarkOptions()[IsCheckCellSet(text) ? 1 : 0].label;
}

std::string Sdl1200CallClipboard::RowsText() {
    CVSFlexGrid* grid = m_dialog.Grid();
    std::string text;
    for (long i = 0; i < grid->GetSelectedRows(); ++i) {
        const long row = grid->GetSelectedRow(i);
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

void Sdl1200CallClipboard::Copy() {
    CVSFlexGrid* grid = m_dialog.Grid();
    const long column = grid->GetCol();
    if (column != kNumberColumn) {
        CopyTextToClipboard(&m_dialog, CopyCellText(grid->GetRow(), column));
        return;
    }
    const std::string text = RowsText();
    if (!text.empty())
        CopyTextToClipboard(&m_dialog, text);
}

void Sdl1200CallClipboard::Paste() {
    CVSFlexGrid* grid = m_dialog.Grid();
    const std::string text = PasteTextFromClipboard(&m_dialog);
    const long column = grid->GetCol();
    if (column != kNumberColumn)
        PasteCellText(column, grid->GetRow(), text);
    else if (!text.empty())
        PasteRowsText(text);
    m_dialog.UpdateCellStates();
}

void Sdl1200CallClipboard::PasteRowsText(const std::string& text) {
    CVSFlexGrid* grid = m_dialog.Grid();
    grid->SetProperty(kRedrawProperty, GridVariant(false));
    if (text.find('\n') != std::string::npos) {
        long row = grid->GetRow();
        for (const std::string& line : Split(text, '\n')) {
            if (row > kLastRow)
                break;
            if (!line.empty())
                PasteRowCells(row, line);
            ++row;
        }
    } else {
        std::vector<long> rows;
        for (long i = 0; i < grid->GetSelectedRows(); ++i)
            rows.push_back(grid->GetSelectedRow(i));
        for (const long row : rows)
            PasteRowCells(row, text);
    }
    grid->SetProperty(kRedrawProperty, GridVariant(true));
    grid->Invalidate();
}

void Sdl1200CallClipboard::PasteRowCells(long row, const std::string& line) {
    const std::vector<std::string> fields = Split(WithoutCarriageReturn(line), '\t');
    if (fields.size() != static_cast<std::size_t>(kColumns))
        return;
    if (IsCallRow(row)) {
        m_dialog.SetCallInUse(static_cast<int>(row - Dlg::kFixedRows), true);
        m_dialog.UpdateCellStates();
    }
    for (int column = 0; column < kColumns; ++column)
        PasteCellText(column, row, fields[static_cast<std::size_t>(column)]);
}

void Sdl1200CallClipboard::PasteCellText(long column, long row, const std::string& text) {
    if (!IsCallRow(row) || column == kIdStatusColumn || !m_dialog.IsCellEditable(column, row))
        return;
    CVSFlexGrid* grid = m_dialog.Grid();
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
        grid->SetTextMatrix(row, column, text);
        break;
    }
    case kIdColumn: {
        std::string id;
        for (const char c : text) {
            const short key = m_dialog.FilterEditKey(row, column, static_cast<unsigned char>(c));
            if (key == 0)
                return;
            id += static_cast<char>(key);
        }
        if (id.size() != 4)
            return;
        grid->SetTextMatrix(row, column, id);
        break;
    }
    case kTagColumn:
        grid->SetTextMatrix(row, column, text);
        break;
    default: {
        const int mark = FindOptionRowByLabel(CheckMarkOptions().data(), text);
        if (mark >= 0)
            m_dialog.SetCheckCell(column, row, CheckOptions()[static_cast<std::size_t>(mark)].key != 0);
        return;
    }
    }
    m_dialog.OnGridCellEdited(row, column);
}
