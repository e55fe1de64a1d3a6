#pragma once
// What the group information pane asks of the main window: the panes of a
// group's kind in the middle row, the group-list flag, and the help and
// related-items panes that show the setting the user is on. The main
// window implements it; without one installed the pane keeps to itself.
class ZoneInfoPaneHost {
public:
    virtual ~ZoneInfoPaneHost() = default;

    // The main frame shows the panes of the group kind (kinds other than 0,
    // 1, 2, 4 and 6 change nothing).
    virtual void ShowPanesForZoneType(int kind) = 0;
    // The main frame's group-list flag: 1 when the group stepping came from
    // a group list (or the panes that stand for it), 0 from a channel grid.
    virtual void SetGroupListFlag(int flag) = 0;
    // Before the group steps (F2, F4 from any pane or window): whether the
    // step may go on. The main window's open cell editors and its focused
    // field end as Tab ends them, so what the user typed is stored in the
    // group it was typed in. False when the main window takes no keys now
    // (a modal window is open) or a screen refused the typed text: the
    // group stays.
    virtual bool BeginGroupStep() { return true; }

    // The main window and its main view exist.
    virtual bool HasMainView() const = 0;
    // The help and related-items panes show the setting (a screen key).
    virtual void ShowItemHelp(int rid) = 0;
    // The related-items pane exists, and is told the current group.
    virtual bool HasRelatedItemsPane() const = 0;
    virtual void SetRelatedCurrentList(int zone) = 0;
};

// The host the group information pane reports to; null when there is none.
ZoneInfoPaneHost* GetZoneInfoPaneHost();
void SetZoneInfoPaneHost(ZoneInfoPaneHost* host);
