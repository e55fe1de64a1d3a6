#pragma once
// The whole radio as one HTML document for printing and export: the head
// with its style sheet, the title, then every screen of the print list in
// its column or full-width block, a page break after each group, ending with
// the channel grid's pages.
#include "ui/print/HtmlTag.h"
#include "ui/print/PrintableScreenList.h"

#include <optional>
#include <string>

// Where the layout stands between two entries: the placement written last
// (99 before the first) and the block still open.
struct PrintLayoutState {
    int lastPlacement = 99;
    std::optional<HtmlTag> openBlock;
};

std::string BuildPrintDocument(RadioDataImage* image);
// The body's content after the title.
std::string BuildPrintBody(RadioDataImage* image);
// Writes one rendering of an entry into its block; true when the screen
// reported that another page of it follows.
bool AppendScreenToPrintLayout(PrintLayoutState& state, std::string& out, PrintableScreen* screen,
                               RadioDataImage* image, PrintPlacement placement, bool createWindow);
