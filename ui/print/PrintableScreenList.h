#pragma once
// The list of the printed document: which screen goes where on the page, in
// what order, in how many renderings, and who frees it. Every screen that
// has a maker (PrintScreenRegistry) is constructed on the image; the
// entries of the others, and those whose condition the radio or the
// profile rules out, are left out. Footers stay whatever is left out.
#include "ui/print/PrintScreenRegistry.h"

#include <vector>

// Where a fragment goes, with the CSS class of its block.
enum PrintPlacement {
    kPlacementFirst = 0,  // "first": left column
    kPlacementSecond = 1, // "second": right column
    kPlacementFull = 2,   // "full": full width below both columns
    kPlacementFooter = 3, // "footer": ends the group with a page break
};

struct PrintListEntry {
    PrintPlacement placement;
    PrintableScreen* screen; // none for a footer
    int parts;               // renderings of the screen for this entry
    bool releaseWindow;      // its window is destroyed after the entry's last rendering
    bool owned;              // deleted once the document is built
};

// Constructs the screens; the caller renders the entries in order and
// deletes the owned screens.
std::vector<PrintListEntry> BuildPrintableScreenList(RadioDataImage* image);
