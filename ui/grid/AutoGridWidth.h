#pragma once
// The mix-in of every grid screen whose column widths can be fitted to
// their contents by the View menu's "&Auto Grid Width": the screen makes
// sure its window exists (CreateScreenWindow, under the print host when it
// is not on the display), fits its grid's columns and saves the widths
// under its own profile section.
#include <string>

class CVSFlexGrid;

class AutoGridWidth {
public:
    virtual ~AutoGridWidth() = default;
    virtual void AutoFitColumns() = 0;

protected:
    // Fits every column of the grid to its contents and saves the widths
    // under the section ("Grid_Width").
    static void FitAndSaveColumnWidths(CVSFlexGrid* grid, const std::string& section);
};
