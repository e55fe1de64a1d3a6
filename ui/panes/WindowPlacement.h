#pragma once
// Geometry that screens keep in the profile under a section of their own:
// the window's place and size, the widths of a grid's columns, splitter
// positions, the help window's size and the screen font's size factor.
// Missing or damaged values fall back to the defaults without a word.
#include "platform/win/graphics/CRect.h"

#include <string>

class CVSFlexGrid;
class CWnd;

// Flags of the placement calls: which of the two keys to write or read.
constexpr int kPlacementPosition = 0x1; // "Position": left,top
constexpr int kPlacementSize = 0x2;     // "Size": width,height

void SaveWindowPlacement(const std::string& section, CWnd* window, int flags);
// Moves and sizes the rectangle as stored, then widens it to the minimum
// size.
void RestoreWindowPlacement(RECT* rect, const std::string& section, int flags, int minWidth, int minHeight);

// One column of a grid for LoadGridWidths: the generation (0-19, the
// release that added the column) and the width in twips, the default on
// entry and the width to use on return. A list ends with width -1.
struct GridColumnWidth {
    int generation = 0;
    int width = -1;
};
constexpr int kGridWidthGenerations = 20;

// "Grid_Width": every column's width in twips, each followed by a comma.
void SaveGridWidths(CVSFlexGrid* grid, const std::string& section);
// Restores the stored widths into the list and the grid. A profile written
// by a release with fewer columns fills only the generations it knew.
void LoadGridWidths(CVSFlexGrid* grid, const std::string& section, GridColumnWidth* columns);
// The rule of LoadGridWidths on the stored text alone.
void ApplyStoredGridWidths(const std::string& stored, GridColumnWidth* columns);

// "BarPosition": splitter bars as fractions; "SplitterPosition": in pixels.
// A value that is missing or does not parse whole gives its default and
// every later one its default too.
void SaveBarPositions(int count, const double* values, const std::string& section);
void LoadBarPositions(double* values, int count, const std::string& section, const double* defaults);
void SaveSplitterPositions(int count, const int* values, const std::string& section);
void LoadSplitterPositions(int* values, int count, const std::string& section, const int* defaults);

// "HelpScreen": the help window's width and height.
void SaveHelpScreenSize(CWnd* window);

// "FontSize"/"SizeRate": the screen font's size factor, 1.0 when unset and
// kept within 0-3.
float GetFontSizeRate();
void SaveFontSizeRate(float rate);
