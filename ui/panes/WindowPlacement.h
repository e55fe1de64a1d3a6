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

// A window's place and size are those of its client area on the screen
// (its menu bar included) in its normal state. The frame a window manager
// draws around it is never kept: it differs between desktops and is known
// only once the window shows, so a saved frame would come back as a client
// and grow the window at every start.
void SaveWindowPlacement(const std::string& section, CWnd* window, int flags);
// Moves and sizes the (client) rectangle as stored, then widens it to the
// minimum size.
void RestoreWindowPlacement(RECT* rect, const std::string& section, int flags, int minWidth, int minHeight);
// Places a top-level window, before it shows, as its section says: the size
// and place the flags name where stored, otherwise defaultSize (its present
// size when empty) centred over its owner; never smaller than minimumSize
// (both sizes count the frame, as WM_GETMINMAXINFO does); always on the work
// area (KeepClientOnWorkArea).
void PlaceWindowFromProfile(CWnd* window, const std::string& section, int flags, CSize defaultSize,
                            CSize minimumSize);
// Centres a top-level window of the size it has over its owner, wholly on
// the work area.
void PlaceWindowOverOwner(CWnd* window);
// Moves a window in its normal state (and makes it smaller where it does
// not fit) so that it lies wholly on the work area with the frame it has, or
// will get when it shows: a window placed before its frame was known may
// need it again once it shows.
void KeepWindowOnWorkArea(CWnd* window);
// The client rectangle of a window with this frame (the widths of its
// sides, the title bar on top) moved, and where it does not fit made smaller,
// so that the whole window lies on the work area; its title bar always does.
CRect KeepClientOnWorkArea(const CRect& client, const RECT& frame, const RECT& workArea);
// The client rectangle of a window of this client size and frame centred
// over the owner's window, or over the work area without a shown owner.
CRect CentreClientOver(CWnd* owner, CSize clientSize, const RECT& frame, const RECT& workArea);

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
