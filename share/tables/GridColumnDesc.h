#pragma once
// One row of a grid screen's static column table: how wide a column starts,
// which option table its cells take their labels from, how a cell is edited
// and what the keys and the mouse do on it. Each grid gives the edit kinds and
// actions their meaning. A table ends with the row whose column is -1.
#include "share/tables/OptionItem.h"

struct GridColumnDesc {
    int column = -1;
    // Passed with the default width to the saved-width loader, which matches
    // a shorter saved list by these groups.
    int widthGroup = -1;
    int defaultWidth = 0; // twips
    OptionItem* options = nullptr;
    int editKind = 0;
    int maxLength = 0; // characters the text editor accepts
    int spaceAction = 0;
    int doubleClickAction = 0;
    int enterAction = 0;
    int clickAction = 0;
};
