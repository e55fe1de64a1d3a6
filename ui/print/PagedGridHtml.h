#pragma once
// The print of a dialog made of one grid: a caption table with the window
// title on the first call, then the grid in pages of at most 30 data rows,
// one page a call. The screen's printPart counts the pages already written.
#include <string>

class CVSFlexGrid;
class PrintableScreen;

constexpr long kGridRowsPerPrintPage = 30;

// The table of one header cell "[<window title>]" that opens the print.
void AppendCaptionTableHtml(PrintableScreen& screen, std::string& out);

// Appends the next page to out and sets *more when rows remain for another
// call. createWindow: the first call of a print; makes sure the screen's
// window (and so its grid) exists and writes the caption table.
void AppendPagedGridHtml(PrintableScreen& screen, CVSFlexGrid& grid, std::string& out, bool* more,
                         bool createWindow);
