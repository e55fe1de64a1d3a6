// The LTR grids on paper: a caption table with the window text, then the
// rows in tables of at most 52, each with the merged header.
#include "channels/ltr/LtrChannelGridPane.h"

#include "channels/ltr/LtrHeaderSpans.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/sys/core/TextUtil.h"
#include "ui/print/HtmlTag.h"
#include "ui/print/PrintHost.h"

#include <algorithm>

namespace {

// Of the codes the two grid tables give, 0 and 5 print and 4 does not, so the columns
// LtrGroupRestriction answers 4 for stay off the paper.
bool IsPrintedCode(int code) {
    return code == 0 || code == 1 || code == 2 || code == 5 || code == 7;
}

} // namespace

bool LtrChannelGridPane::IsPrintedRow(int) {
    return true;
}

// printPart decides what a call adds: part 0 writes the caption and chooses columns and rows, and
// a call that gets as far as the rows moves it on by one. Later parts rely on the choices part 0
// left in the members.
void LtrChannelGridPane::GetHtml(std::string& out, RadioDataImage*, bool* more, bool createWindow) {
    if (printPart == 0) {
        if (createWindow)
            CreateScreenWindow(this);
        HtmlTag table(&out, "table", "width=\"100%\"");
        { HtmlTag colgroup(&out, "colgroup", "span=\"1\""); }
        HtmlTag row(&out, "tr");
        HtmlTag header(&out, "th", "colspan=\"1\"");
        out.append("[").append(GetSafeHwnd() ? GetWindowText() : std::string()).append("]");
    }
    // With no grid or no rows the print ends with the caption alone, and printPart stays where it
    // is.
    if (!m_grid.GetSafeHwnd() || !HasRows()) {
        *more = false;
        return;
    }
    if (printPart == 0) {
        const int variant = GetRadioVariant(m_image);
        m_printedColumns.assign(static_cast<std::size_t>(m_table.ColumnCount()), false);
        std::vector<int> checkColumns;
        for (int column = 0; column < m_table.ColumnCount(); ++column) {
            m_printedColumns[static_cast<std::size_t>(column)] =
                IsPrintedCode(m_table.restriction(column, variant));
            if (IsCheckColumn(column))
                checkColumns.push_back(column);
        }
        // The list goes over as a bare pointer, so -1 marks its end.
        checkColumns.push_back(-1);
        MarkGridCheckColumns(&m_grid, kLtrGridFixedRows, checkColumns.data());
        m_printRows.clear();
        for (int row = 0; row < RowCount(); ++row)
            if (IsPrintedRow(row))
                m_printRows.push_back(row);
    }
    // With 120 chosen rows, part 0 starts at 0 and part 1 at 52, with 52 rows each; part 2 starts
    // at 104, takes the last 16 and clears more.
    const long first = static_cast<long>(printPart) * kPrintPageRows;
    const long count = std::min<long>(kPrintPageRows, static_cast<long>(m_printRows.size()) - first);
    if (count > 0)
        BuildGridHtml(out, &m_grid, first, count, true);
    ++printPart;
    *more = first + count < static_cast<long>(m_printRows.size());
}

void LtrChannelGridPane::BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) {
    // Works on a copy: a column hidden in the grid must not widen a merged caption, while
    // m_printedColumns has to last for the later pages.
    std::vector<bool> printed(m_printedColumns);
    for (int column = 0; column < static_cast<int>(printed.size()); ++column)
        if (grid->GetColHidden(column))
            printed[static_cast<std::size_t>(column)] = false;
    const LtrHeaderSpans spans(m_table.captions, printed);
    for (int row = 0; row < kLtrGridFixedRows; ++row) {
        HtmlTag tr(&out, "tr");
        for (int column = 0; column < static_cast<int>(printed.size()); ++column) {
            const HeaderSpan& span = spans.At(row, column);
            // A rowspan of 0 marks a cell already covered by a merged neighbour.
            if (span.rowspan == 0)
                continue;
            std::string attributes;
            if (span.rowspan > 1)
                attributes += FormatString(" rowspan=\"%d\"", span.rowspan);
            if (span.colspan > 1)
                attributes += FormatString(" colspan=\"%d\"", span.colspan);
            HtmlTag th = HtmlTag::Borderless(&out, "th", attributes);
            out.append(grid->GetTextMatrix(row, column));
        }
    }
}

void LtrChannelGridPane::BuildGridRowHtml(std::string& out, CVSFlexGrid* grid, long printRow) {
    if (printRow < 0 || printRow >= static_cast<long>(m_printRows.size()))
        return;
    // printRow counts the chosen rows, not the data rows: if the first chosen row is data row 5,
    // printRow 0 reads grid row 7, below the two header rows.
    const long gridRow = kLtrGridFixedRows + m_printRows[static_cast<std::size_t>(printRow)];
    HtmlTag tr(&out, "tr");
    for (int column = 0; column < static_cast<int>(m_printedColumns.size()); ++column) {
        // The same two tests as in the header keep the cells under their captions.
        if (!m_printedColumns[static_cast<std::size_t>(column)] || grid->GetColHidden(column))
            continue;
        HtmlTag td(&out, "td");
        const std::string text = grid->GetTextMatrix(gridRow, column);
        if (text.empty())
            out.append("&nbsp;");
        else
            AppendEscapedHtml(&out, text);
    }
}
