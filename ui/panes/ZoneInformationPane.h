#pragma once
// The group (zone) information pane as the rest of the program sees it.
// The group chosen there is the current group of the whole main window:
// every other pane reads it through GetSelectedZone and moves it with
// SelectNextZone and SelectPreviousZone (F2 and F4). The pane implements
// this beside HPainBaseDlg; the main window says where its pane is.
#include "platform/win/messages/WinTypes.h"

#include <functional>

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

// The main window's zone information pane; null while it has none.
ZoneInformationPane* GetZoneInformationPane();
// The main window installs how its pane is found; an empty function: no pane.
void SetZoneInformationPaneSource(std::function<ZoneInformationPane*()> source);
// The current group of the main window: the key chosen in its zone
// information pane; -1 when there is no pane or nothing is chosen.
int GetSelectedZone();
