#pragma once
// What the channel popups tell the main window while they are open: the
// setting the user is on, for the help and related-items panes, and the
// entry the related-items pane lists settings for. The main window
// implements it; without one installed the popups keep these to themselves.
class ChannelPopupHost {
public:
    virtual ~ChannelPopupHost() = default;

    // The main view, which shows the help of a setting (help and related-items panes).
    virtual bool HasMainView() const = 0;
    virtual void ShowItemHelp(int rid) = 0;
    // The related-items pane; its setter is only called while it exists.
    virtual bool HasRelatedItemsPane() const = 0;
    virtual void SetRelatedCurrentCode(int code) = 0;
};

// The host the popups report to; null when there is none.
ChannelPopupHost* GetChannelPopupHost();
void SetChannelPopupHost(ChannelPopupHost* host);
