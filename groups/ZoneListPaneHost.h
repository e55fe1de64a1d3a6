#pragma once
// What the group list pane asks of the main window: the cell it keeps
// across rebuilds, the layout of the middle row, the group-list flag, the
// help and related-items panes, the channel information pane of the
// zone-list arrangement and the channel grid beside the list. The main
// window implements it; without one installed the pane keeps to itself.
#include <array>

class HPainBaseDlg;

class ZoneListPaneHost {
public:
    virtual ~ZoneListPaneHost() = default;

    // The main frame's saved cell of the group list: current row, current
    // column, top row, left column; -1 = not set.
    virtual std::array<int, 4>& SavedZoneListCell() = 0;
    // 0 while the list stands beside the channel grid, 1 while it is the
    // main grid above the channel information pane.
    virtual int MainPaneMode() const = 0;
    // The main frame's group-list flag: 1 once the group list's current
    // cell moved, 0 after the channel grid's.
    virtual void SetGroupListFlag(int flag) = 0;
    // The help and related-items panes show a setting (a screen key), or
    // the help pane an empty page.
    virtual void ShowItemHelp(int rid) = 0;
    virtual void ClearHelpPane() = 0;
    // In the zone-list arrangement the channel information pane shows the
    // channel (-1: none).
    virtual void SelectInfoChannel(int channel) = 0;
    // The channel grid the list stands beside; null when there is none.
    virtual HPainBaseDlg* ChannelGridPane() = 0;
    // Every pane of the main view rebuilds from the image (after a popup
    // changed more than the list shows).
    virtual void UpdateAllPanes() = 0;
};

// The host the group list pane reports to; null when there is none.
ZoneListPaneHost* GetZoneListPaneHost();
void SetZoneListPaneHost(ZoneListPaneHost* host);
