#pragma once
// What the Miscellaneous pages' prints share: a group of settings printed
// as a table of its own inside the page's table, at a marker row.
#include "ui/restriction/RestrictionEntry.h"

#include <string>
#include <vector>

// The control id of the marker row where a page prints a group.
constexpr int kPrintMarkerId = -2;

// The rows of the table from the first row of firstControl through the
// next row of lastControl, ended by the end row.
std::vector<RestrictionEntry> PrintRows(const RestrictionEntry* table, int firstControl, int lastControl);
// A table's header row in the form of a screen's caption, with the text
// (a group box's) for the title.
void BuildGroupCaptionHtml(std::string& out, int columns, const std::string& text);
