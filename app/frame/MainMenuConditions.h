#pragma once
// What the main window's menus list depends on where the focus is and on
// the radio in the document; the main frame works it out each time one of
// its menus is about to open.
#include "app/frame/RuntimeMenuBuilder.h"

class CHestaraView;
struct RadioDataImage;

// A pane of the main window, or a window inside one, has the input focus.
// Otherwise (an empty cell, a splitter, the frame itself) the menus are
// not rebuilt for a pane and the resource menu shows whole.
bool IsPaneFocused();

// The conditions of the main menus: the Edit items of the channel-side
// pane's grid at its row header, the column menu of the channel pane, and
// the items of the radio's display type and firmware.
MainMenuState WorkOutMainMenuState(const CHestaraView* view, RadioDataImage* image);
