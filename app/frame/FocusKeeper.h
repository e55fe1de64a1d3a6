#pragma once
// Every menu command gives the input focus back to the window that had it
// when the command began, unless the command placed the focus itself. When
// that window went away meanwhile (the command made the panes anew), the
// control at its place in the new pane takes it (KeyboardPlace); where there
// is none, the main frame's list pane takes the focus with its first row
// selected.
#include "app/frame/KeyboardPlace.h"

class FocusKeeper {
public:
    FocusKeeper();
    ~FocusKeeper();
    FocusKeeper(const FocusKeeper&) = delete;
    FocusKeeper& operator=(const FocusKeeper&) = delete;

    // The command has put the focus where it belongs.
    void Release() { m_released = true; }

private:
    KeyboardPlace m_place;
    bool m_released = false;
};
