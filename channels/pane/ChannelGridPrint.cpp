/*
 * Prints the channel grid as HTML, one page per GetHtml call, leaving out channels that are not in
 * use. The first part fixes the printable columns for the whole document; each page then writes
 * two tables that cover the same channels with different columns. m_pane.printPart counts the
 * pages, while g_printRow and m_done carry the position from page to page, so pages must be
 * requested in order.
 */
#include "channels/pane/ChannelGridPrint.h"

#include "channels/cells/ChannelHeaderSpans.h"
#include "channels/pane/ChannelList.h"
#include "channels/rows/ChannelGridCells.h"
#include "data/radio/RadioVariantRules.h"
#include "platform/sys/core/TextUtil.h"
#include "ui/grid/GridCellState.h"
#include "ui/print/HtmlTag.h"
#include "ui/print/PrintHost.h"

#include <algorithm>

namespace {

constexpr int kTagColumn = 4;
constexpr int kTaColumn = 40;
constexpr int kPageRows = 25;
// One more row goes on a page when the Tag column is hidden.
constexpr int kPageRowsWithoutTag = 26;
// CH Info, ANI, TOT, HPF and SPL never print.
constexpr int kNeverPrinted[] = {5, 19, 33, 55, 56, 57, 58};
constexpr int kFirstHpfColumn = 55;
constexpr int kLastSplColumn = 58;
// At the print's type size the whole grid is wider than a page unless its
// headings break inside words, so a page prints it in two tables: CH No. and
// the columns up to Sub Audio, then CH No. again and the columns from
// Signaling on.
constexpr int kBands = 2;
constexpr int kSecondBandFirstColumn = 20;

// The next data row a printed row starts from, shared by every page of a
// document (a page's first call with data row 0 restarts it).
int g_printRow = 0;

bool IsPrintedCode(int code) {
    return code == 0 || code == 1 || code == 2 || code == 5 || code == 7;
}

} // namespace

ChannelGridPrint::ChannelGridPrint(ChannelList& pane) : m_pane(pane) {}

void ChannelGridPrint::GetHtml(std::string& out, RadioDataImage* image, bool* more, bool firstCall) {
    if (firstCall) {
        CreateScreenWindow(&m_pane);
        HtmlTag table(&out, "table", "width=\"100%\"");
        { HtmlTag colgroup(&out, "colgroup", "span=\"1\""); }
        HtmlTag row(&out, "tr");
        HtmlTag header(&out, "th", "colspan=\"1\"");
        out.append("[").append(m_pane.GetSafeHwnd() ? m_pane.GetWindowText() : std::string()).append("]");
    }
    CVSFlexGrid* grid = m_pane.Grid();
    if (!grid->GetSafeHwnd()) {
        *more = false;
        return;
    }
    if (m_pane.printPart == 0)
        StartPrint(image);
    const long pageRows = grid->GetColHidden(kTagColumn) ? kPageRowsWithoutTag : kPageRows;
    // Pages are cut by grid rows, not by printed channels. With 60 data rows and 25 to a page,
    // part 2 starts at row 50 and asks for the remaining 10.
    const long firstRow = m_pane.printPart * pageRows;
    const long remaining = grid->GetRows() - kChannelGridFixedRows - firstRow;
    // Each table of the page starts from the page's first channel.
    const int pageStart = g_printRow;
    const bool doneAtStart = m_done;
    for (m_band = 0; m_band < kBands; ++m_band) {
        if (m_band > 0) {
            // Both values are rewound for the second table. Otherwise it would go on with the next
            // page's channels, or stay empty when the first table had reached the last channel.
            g_printRow = pageStart;
            m_done = doneAtStart;
            HtmlTag gap(&out, "p");
        }
        m_pane.BuildGridHtml(out, grid, firstRow, std::min(remaining, pageRows), true);
    }
    // With no rows left to ask for, the row builder cannot be relied on to set m_done, so the
    // document is ended here.
    if (remaining <= 0)
        m_done = true;
    ++m_pane.printPart;
    *more = !m_done;
}

void ChannelGridPrint::StartPrint(RadioDataImage* image) {
    m_done = false;
    const int variant = GetRadioVariant(image);
    for (int column = 0; column < kChannelGridColumns; ++column)
        m_printedColumns[static_cast<std::size_t>(column)] =
            IsPrintedCode(GetChannelColumnRestrictionCode(column, variant));
    // This runs after the variant's codes are applied, so it overrides them.
    for (int column : kNeverPrinted)
        m_printedColumns[static_cast<std::size_t>(column)] = false;
    const std::array<int, kChannelGridColumns + 1> checkColumns = ListCheckBoxColumns();
    MarkGridCheckColumns(m_pane.Grid(), kChannelGridFixedRows, checkColumns.data());
}

// Column 0 belongs to both tables. Of the others, column 18 goes in band 0 and column 20 in band
// 1. m_band must therefore be set before headings or rows are built.
bool ChannelGridPrint::IsPrintedColumn(CVSFlexGrid* grid, int column) const {
    const bool inBand = column == 0 || (m_band == 0) == (column < kSecondBandFirstColumn);
    return inBand && m_printedColumns[static_cast<std::size_t>(column)] && !grid->GetColHidden(column);
}

// Channels past the row count, or a pane without rows, count as not in use and are skipped.
bool ChannelGridPrint::IsInUse(int channel) const {
    const ChannelRowSet* rows = m_pane.Rows();
    return rows && channel < rows->count && rows->Row(channel).IsInUse() != 0;
}

// Writes the next channel in use, which need not be dataRow; that argument only signals a restart
// at 0. If channels 0 and 2 are in use and 1 is not, the first call prints 0 and the second prints
// 2.
void ChannelGridPrint::BuildGridRowHtml(std::string& out, CVSFlexGrid* grid, long dataRow) {
    if (dataRow == 0)
        g_printRow = 0;
    if (m_done)
        return;
    const long rows = grid->GetRows();
    while (kChannelGridFixedRows + g_printRow < rows && !IsInUse(g_printRow))
        ++g_printRow;
    if (kChannelGridFixedRows + g_printRow >= rows) {
        m_done = true;
        return;
    }
    {
        HtmlTag tr(&out, "tr");
        for (int column = 0; column < kChannelGridColumns; ++column)
            if (IsPrintedColumn(grid, column))
                AppendCell(out, grid, g_printRow, column);
    }
    ++g_printRow;
    // Looks ahead for another channel in use, so GetHtml knows at once whether a further page is
    // needed. Without this, a last page that is exactly full would be followed by one with no
    // channels.
    int next = g_printRow;
    while (kChannelGridFixedRows + next < rows && !IsInUse(next))
        ++next;
    m_done = kChannelGridFixedRows + next >= rows;
}

void ChannelGridPrint::AppendCell(std::string& out, CVSFlexGrid* grid, int channel, int column) {
    HtmlTag td(&out, "td");
    std::string text;
    // The cell state counts channels from 0, while the grid text needs the header rows added. A
    // disabled cell prints blank even if the grid holds text for it.
    if (g_ChannelGridCellState.IsEnabled(channel, column))
        text = grid->GetTextMatrix(kChannelGridFixedRows + channel, column);
    if (column == kTaColumn && IsChannelDuplex(*m_pane.Rows(), channel) == 0)
        text.clear();
    if (text.empty())
        out.append("&nbsp;");
    else
        AppendEscapedHtml(&out, text);
}

void ChannelGridPrint::BuildGridHeaderHtml(std::string& out, CVSFlexGrid* grid) {
    std::array<bool, kChannelGridColumns> printed{};
    for (int column = 0; column < kChannelGridColumns; ++column)
        printed[static_cast<std::size_t>(column)] = IsPrintedColumn(grid, column);
    // Spans are computed from this table's printed columns, so a group heading does not stretch
    // over columns that are left out.
    const ChannelHeaderSpans spans(printed);
    for (int row = 0; row < kChannelGridHeaderRows; ++row) {
        HtmlTag tr(&out, "tr");
        for (int column = 0; column < kChannelGridColumns; ++column) {
            const HeaderSpan& span = spans.At(row, column);
            // A rowspan of 0 marks a position that gets no heading cell of its own. The HPF to SPL
            // columns are skipped to match the rows, which never contain them.
            if (span.rowspan == 0 || (column >= kFirstHpfColumn && column <= kLastSplColumn))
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
