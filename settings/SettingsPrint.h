#pragma once
// What the settings pages' prints share: a group of settings printed as a
// table of its own inside the page's table, at a marker row, and a check
// box printed as one row of its caption and its state.
#include "ui/restriction/RestrictionEntry.h"

#include <string>
#include <vector>

class CWnd;

// The control id of the marker row where a page prints a group.
constexpr int kPrintMarkerId = -2;

// The rows of the table from the first row of firstControl through the
// next row of lastControl, ended by the end row.
std::vector<RestrictionEntry> PrintRows(const RestrictionEntry* table, int firstControl, int lastControl);
// A table's header row in the form of a screen's caption, with the text
// (a group box's) for the title.
void BuildGroupCaptionHtml(std::string& out, int columns, const std::string& text);
// The header of a table of numbered codes printed inside a page's table: an
// empty title row, then a row of the column headings after a borderless
// cell above the row numbers.
void BuildCodeTableCaptionHtml(std::string& out, int columns, const std::vector<std::string>& headings);

// The rows of the table with the row of every check box of the dialog
// entered twice in a row, ended by the end row: printed, the first gives
// the box's caption and the second its state (PrintCheckBoxCaption), so
// both share one printed row.
std::vector<RestrictionEntry> WithCheckBoxRowsTwice(const RestrictionEntry* table, CWnd* dialog);
// For a check box printed twice in a row: its caption into out and true the
// first time, false the second time (the state is printed then); *last
// keeps which box came last. False for any other control.
bool PrintCheckBoxCaption(CWnd* dialog, int controlId, int* last, std::string* out);
