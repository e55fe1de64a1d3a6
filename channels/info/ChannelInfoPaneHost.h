#pragma once
// What the channel information page asks of the main window: the layout of
// the middle row, the group list beside it, and the help and related-items
// panes. The main window implements it; without one installed the page
// keeps to itself (as inside the Channel Information window of a program
// with no main window).
class HPainBaseDlg;

class ChannelInfoPaneHost {
public:
    virtual ~ChannelInfoPaneHost() = default;

    // 1 while the group list is the main grid above the page, else 0.
    virtual int MainPaneMode() const = 0;
    // The group list of the middle row; null when there is none.
    virtual HPainBaseDlg* GroupListPane() = 0;
    // The help and related-items panes show a setting (a screen key).
    virtual bool HasMainView() const = 0;
    virtual void ShowItemHelp(int rid) = 0;
};

// The host the page reports to; null when there is none.
ChannelInfoPaneHost* GetChannelInfoPaneHost();
void SetChannelInfoPaneHost(ChannelInfoPaneHost* host);
