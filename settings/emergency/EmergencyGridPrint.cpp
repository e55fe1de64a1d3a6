/*
 * Writes the grid as HTML in pieces, one call of GetHtml at a time. m_group and m_chunk carry the
 * place reached from call to call, so the first call must ask for the header, which resets them.
 * BuildHeaderHtml and BuildRowHtml both ask IsPrinted about each column, which keeps header and
 * data cells aligned within the current group.
 */
#include "settings/emergency/EmergencyGridPrint.h"

#include "platform/sys/core/TextUtil.h"
#include "settings/emergency/CEmergencyGridDlg.h"
#include "share/text/TextNormalizers.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/print/HtmlTag.h"
#include "ui/print/PrintableScreen.h"

#include <algorithm>
#include <vector>

namespace {

constexpr long kRowsPerTable = 17;
// The closing -1 is no column; it ends the list.
constexpr int kCheckColumns[] = {kEmgSurveillanceColumn, kEmgRxFlashColumn, -1};

// Both bounds are inclusive. The three groups cover columns 1 to 36 without a gap; column 0 is in
// none because IsPrinted lets it through for each group.
struct ColumnGroup {
    int first;
    int last;
};
constexpr ColumnGroup kColumnGroups[EmergencyGridPrint::kGroups] = {{1, 12}, {13, 20}, {21, 36}};

// A span of 1 is the HTML default and is left out. Each part is added with a leading blank and the
// first blank is cut off at the end, so spans 2 and 1 give just rowspan="2", and 1 and 1 give an
// empty string.
std::string SpanAttributes(int rowspan, int colspan) {
    std::string attributes;
    if (rowspan > 1)
        attributes += FormatString(" rowspan=\"%d\"", rowspan);
    if (colspan > 1)
        attributes += FormatString(" colspan=\"%d\"", colspan);
    return attributes.empty() ? attributes : attributes.substr(1);
}

} // namespace

EmergencyGridPrint::EmergencyGridPrint(CEmergencyGridDlg& dialog) : m_dialog(dialog) {}

CVSFlexGrid& EmergencyGridPrint::Grid() {
    return *m_dialog.Grid();
}

bool EmergencyGridPrint::IsPrinted(long column) {
    // Tested first, so a hidden column stays out even if it is the name column.
    if (Grid().GetColHidden(column))
        return false;
    if (column == kEmgAlertPlayColumn || column == kEmgRxAlertPlayColumn)
        return false;
    if (column == kEmgNameColumn)
        return true;
    // m_group reaches 3 once the last group's rows are done, so the index is held at 2 to stay
    // inside the array.
    const ColumnGroup& group = kColumnGroups[std::min(m_group, kGroups - 1)];
    return column >= group.first && column <= group.last;
}

void EmergencyGridPrint::GetHtml(std::string& out, bool* more, bool header) {
    if (header) {
        m_group = 0;
        m_chunk = 0;
        MarkGridCheckColumns(&Grid(), CEmergencyGridDlg::kFirstRecordRow, kCheckColumns);
        // The tags nest by the lifetime of these objects: they are destroyed in reverse order at
        // the end of the block, so the caption table is complete before the grid's HTML follows.
        HtmlTag table(&out, "table", "width=\"100%\"");
        { HtmlTag colgroup(&out, "colgroup", "span=\"1\""); }
        HtmlTag row(&out, "tr");
        HtmlTag cell(&out, "th", "colspan=\"1\"");
        out += "[" + m_dialog.GetWindowText() + "]";
    }
    const long rows = Grid().GetRows() - Grid().GetFixedRows();
    const long first = kRowsPerTable * m_chunk;
    m_dialog.BuildGridHtml(out, &Grid(), first, std::min(kRowsPerTable, rows - first), true);
    ++m_chunk;
    *more = kRowsPerTable * m_chunk < rows;
    // With 17 data rows, chunk 0 covers rows 0 to 16 and the group is done; with 20 rows a second
    // chunk would take the last 3. The next group starts again at the first row.
    if (!*more && m_group < kGroups) {
        ++m_group;
        m_chunk = 0;
        *more = true;
    }
}

void EmergencyGridPrint::BuildRowHtml(std::string& out, long dataRow) {
    const long row = Grid().GetFixedRows() + dataRow;
    HtmlTag tr(&out, "tr");
    for (long column = 0; column < Grid().GetCols(); ++column) {
        if (!IsPrinted(column))
            continue;
        HtmlTag td(&out, "td");
        const std::string text = Grid().GetTextMatrix(row, column);
        // An empty cell gets a dash. Only the tag columns are escaped, as they hold typed text in
        // which a character such as < would be read as markup.
        if (text.empty())
            out += "-";
        else if (column == kEmgTagColumn || column == kEmgRxTagColumn)
            AppendEscapedHtml(&out, DashBlankText(text));
        else
            out += DashBlankText(text);
    }
}

// Equal neighbours in a header row merge to the left, then equal cells of a
// column merge upwards; columns that do not print are then taken out of the
// spans that covered them.
void EmergencyGridPrint::BuildHeaderHtml(std::string& out) {
    const int rows = static_cast<int>(Grid().GetFixedRows());
    const int cols = static_cast<int>(Grid().GetCols());
    auto text = [this](int row, int column) { return Grid().GetTextMatrix(row, column); };
    std::vector<std::vector<Span>> spans(static_cast<std::size_t>(rows), std::vector<Span>(cols));
    auto at = [&spans](int row, int column) -> Span& {
        return spans[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    };
    // Going from right to left lets a span pile up in the leftmost cell: for captions A, A, A, B,
    // column 2 adds its 1 to column 1, which then adds 2 to column 0, giving 3.
    for (int row = 0; row < rows; ++row)
        for (int column = cols - 1; column > 0; --column)
            if (text(row, column) == text(row, column - 1)) {
                at(row, column - 1).colspan += at(row, column).colspan;
                at(row, column).absorbed = true;
            }
    for (int column = 0; column < cols; ++column)
        for (int row = rows - 1; row > 0; --row) {
            Span& cell = at(row, column);
            Span& above = at(row - 1, column);
            // Only cells of equal width may merge upwards; otherwise the merged area would not be
            // a rectangle.
            if (!cell.absorbed && !above.absorbed && cell.colspan == above.colspan &&
                text(row, column) == text(row - 1, column)) {
                above.rowspan += cell.rowspan;
                cell.absorbed = true;
            }
        }
    for (int row = 0; row < rows; ++row) {
        HtmlTag tr(&out, "tr");
        for (int column = 0; column < cols; ++column) {
            const Span& cell = at(row, column);
            if (cell.absorbed)
                continue;
            // A caption can start in a column that does not print and still cover some that do.
            // One over columns 11 to 14 is written in the group 13 to 20 with a span of 2, and is
            // dropped where none of its columns prints.
            int printed = 0;
            for (int covered = column; covered < column + cell.colspan; ++covered)
                printed += IsPrinted(covered) ? 1 : 0;
            if (printed == 0)
                continue;
            HtmlTag th = HtmlTag::Borderless(&out, "th", SpanAttributes(cell.rowspan, printed));
            out += text(row, column);
        }
    }
}
