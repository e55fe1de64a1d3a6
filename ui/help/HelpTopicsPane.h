#pragma once
// What the main view and the application ask of the help pane; the pane
// implements it beside HPainBaseDlg.
class HelpTopicsPane {
public:
    virtual ~HelpTopicsPane() = default;
    // The page of a setting (a screen key, MakeRid), as every help request
    // finds it (HelpPageOfContext): the setting's, else its screen's.
    virtual void ShowTopic(int settingId) = 0;
    // The pane has just been shown again: it loads the topic it was last
    // asked for.
    virtual void Refresh() = 0;
    // Its browser view hides, shows and repaints itself once at its next paint.
    virtual void RepaintBrowserOnce() = 0;
    // Its browser view shows an empty page.
    virtual void ClearBrowser() = 0;
};
