#pragma once
// The display language's screen font on the windows: every dialog, pane and
// popup gets it while it initialises, and the grids get its face. The font
// object is one for the whole program, so windows that hold it follow when
// the language changes it.
#include <string>

class CFont;
class CVSFlexGrid;
class CWnd;

// The real font made from g_ScreenFont (remade whenever the language changed
// the description).
CFont* GetScreenFontObject();
// Sends the screen font to the dialog and all its descendants, while the
// language names a screen font; otherwise nothing.
void ApplyScreenFont(CWnd* dialog);
// Gives the grid the screen font's face (when named and different) and sets
// its property 39 to 255.
void ApplyScreenFontToGrid(CVSFlexGrid* grid);
std::string GetGridFontName(const CVSFlexGrid* grid);
