#pragma once
// What the main window asks of the zone information pane beyond any pane's
// operations; the pane implements it beside HPainBaseDlg.
#include "platform/win/WinTypes.h"

class ZoneInformationPane {
public:
    virtual ~ZoneInformationPane() = default;
    // The key of the zone (or LTR system) chosen in the pane's combo box
    // (control 2101); -1 when none is chosen.
    virtual int GetSelectedZone() = 0;
    // Selects the zone's row and applies it; the main window then shows
    // the panes of the zone's kind.
    virtual void SelectZone(int zone) = 0;
    // The value another pane posted to the main window for it (message 1104).
    virtual void TakePostedValue(WPARAM value) = 0;
    // The next (previous) zone of the combo, wrapping round, applied; flag
    // goes to the main frame's group-list flag (0 from the channel grids).
    virtual void SelectNextZone(int flag) = 0;
    virtual void SelectPreviousZone(int flag) = 0;
};
