#include "ui/print/PagedGridHtml.h"

#include "platform/win/windows/CWnd.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/print/HtmlTag.h"
#include "ui/print/PrintHost.h"
#include "ui/print/PrintableScreen.h"

#include <algorithm>

namespace {

void AppendCaptionTable(PrintableScreen& screen, std::string& out) {
    CWnd* window = screen.GetScreenWindow();
    HtmlTag table(&out, "table", "width=\"100%\"");
    { HtmlTag colgroup(&out, "colgroup", "span=\"1\""); }
    HtmlTag row(&out, "tr");
    HtmlTag header(&out, "th", "colspan=\"1\"");
    out.append("[")
        .append(window && window->GetSafeHwnd() ? window->GetWindowText() : std::string())
        .append("]");
}

} // namespace

void AppendPagedGridHtml(PrintableScreen& screen, CVSFlexGrid& grid, std::string& out, bool* more,
                         bool createWindow) {
    if (createWindow) {
        CreateScreenWindow(&screen);
        AppendCaptionTable(screen, out);
    }
    const long first = kGridRowsPerPrintPage * screen.printPart;
    const long remaining = grid.GetSafeHwnd() ? grid.GetRows() - grid.GetFixedRows() - first : 0;
    screen.BuildGridHtml(out, &grid, first, std::min(remaining, kGridRowsPerPrintPage), true);
    ++screen.printPart;
    if (more)
        *more = remaining > kGridRowsPerPrintPage;
}
