/*
 * Writes a grid's rows as an HTML table, passing over those hidden on screen.
 */
#include "groups/ScanGridHtml.h"

#include "ui/grid/CVSFlexGrid.h"
#include "ui/print/HtmlTag.h"
#include "ui/print/PrintableScreen.h"

namespace {

constexpr int kRowHiddenProperty = 171;

} // namespace

void BuildScanGridHtml(PrintableScreen& screen, std::string& out, CVSFlexGrid* grid, long first, long count,
                       bool withHeader) {
    HtmlTag table(&out, "table", "width=\"100%\"");
    if (withHeader)
        screen.BuildGridHeaderHtml(out, grid);
    const long fixedRows = grid->GetFixedRows();
    for (long dataRow = first; dataRow < first + count; ++dataRow) {
        // The property counts grid rows, headers included, while dataRow starts below them: with 2
        // fixed rows, data row 0 is grid row 2.
        if (!grid->GetProperty(kRowHiddenProperty, {GridVariant(fixedRows + dataRow)}).ToBool())
            screen.BuildGridRowHtml(out, grid, dataRow);
    }
}
