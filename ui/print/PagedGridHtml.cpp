/*
 * Prints a grid one page per call, with the screen's printPart as the only memory between calls.
 */
#include "ui/print/PagedGridHtml.h"

#include "ui/grid/CVSFlexGrid.h"
#include "ui/print/HtmlTag.h"
#include "ui/print/PrintHost.h"
#include "ui/print/PrintableScreen.h"

#include <algorithm>

void AppendCaptionTableHtml(PrintableScreen& screen, std::string& out) {
    HtmlTag table(&out, "table", "width=\"100%\"");
    screen.BuildCaptionHtml(out, nullptr, 1);
}

void AppendPagedGridHtml(PrintableScreen& screen, CVSFlexGrid& grid, std::string& out, bool* more,
                         bool createWindow) {
    if (createWindow) {
        // The window comes before the row count below, since a grid without a window counts as
        // having no rows.
        CreateScreenWindow(&screen);
        AppendCaptionTableHtml(screen, out);
    }
    const long first = kGridRowsPerPrintPage * screen.printPart;
    // With 70 data rows, calls start at rows 0, 30 and 60 with 70, 40 and 10 remaining; only the
    // first two report more.
    const long remaining = grid.GetSafeHwnd() ? grid.GetRows() - grid.GetFixedRows() - first : 0;
    screen.BuildGridHtml(out, &grid, first, std::min(remaining, kGridRowsPerPrintPage), true);
    ++screen.printPart;
    if (more)
        *more = remaining > kGridRowsPerPrintPage;
}
