#pragma once
// What the main window's menus list depends on where the focus is and on
// the radio in the document; the main frame works it out each time one of
// its menus is about to open.
#include "app/frame/RuntimeMenuBuilder.h"

class CHestaraView;
class CWnd;
struct RadioDataImage;

// The window is a pane of the main window, or a window inside one (not an
// empty cell, a splitter, a pane's view or the frame itself).
bool IsInPane(CWnd* window);
// A pane of the main window, or a window inside one, has the input focus.
// Otherwise the menus are not rebuilt for a pane and the resource menu
// shows whole.
bool IsPaneFocused();

// The conditions of the main menus: the Edit items of the channel-side
// pane's grid at its row header, the column menu of the channel pane, and
// the items of the radio's display type and firmware.
MainMenuState WorkOutMainMenuState(const CHestaraView* view, RadioDataImage* image);
