#pragma once
// The grid table of the scan and search setting screens: unlike the
// framework's default it leaves out the rows the screen hides (groups whose
// settings do not apply).
#include <string>

class CVSFlexGrid;
class PrintableScreen;

// A table (width 100%) with the screen's header rows when asked, then each
// data row first .. first + count - 1 that is not hidden, printed as the
// screen prints a row.
void BuildScanGridHtml(PrintableScreen& screen, std::string& out, CVSFlexGrid* grid, long first, long count,
                       bool withHeader);
