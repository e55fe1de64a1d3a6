#pragma once
// What the channel grid pane tells the rest of the main window and reads
// from it: the main frame's saved grid position and pane mode, the
// related-items pane (which setting and channel the user is on), the help
// pane, the group list pane and the group information pane. The main window
// implements it; without one installed the pane keeps its reports to itself.
#include <array>

class HPainBaseDlg;

class ChannelPaneHost {
public:
    virtual ~ChannelPaneHost() = default;

    // The main frame's saved grid position: current row, current column, top
    // row, left column; -1 = none.
    virtual std::array<int, 4>& SavedGridPosition() = 0;
    virtual int PaneMode() const = 0;
    virtual void SetPaneMode(int mode) = 0;

    // The related-items pane; its setters are only called while it exists.
    virtual bool HasRelatedItemsPane() const = 0;
    virtual void SetRelatedCurrentCode(int code) = 0;
    virtual void SetRelatedCellState(bool editable) = 0;
    virtual void SetRelatedCurrentChannel(int channel) = 0;

    // The main view, which shows the help of a setting (help and related-items panes).
    virtual bool HasMainView() const = 0;
    virtual void ShowItemHelp(int rid) = 0;

    // The group list pane, which shows the channels' tags and takes channels
    // assigned to its group; null while there is none.
    virtual HPainBaseDlg* GroupListPane() { return nullptr; }
    // The group information pane steps to the next or previous group (F2, F4).
    virtual void SelectNextZone() {}
    virtual void SelectPreviousZone() {}
};

// The host the channel grid pane reports to; null when there is none.
ChannelPaneHost* GetChannelPaneHost();
void SetChannelPaneHost(ChannelPaneHost* host);
