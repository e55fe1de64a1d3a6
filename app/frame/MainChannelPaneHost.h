#pragma once
// The main window's side of the channel grid pane and its cell popups: the
// grid position the pane keeps across rebuilds, the pane mode, and the
// reports the pane and the popups make to the help, related-items, zone
// information and group list panes of the main view (the group information
// pane's side reports through it too). The main frame installs it while it
// exists.
#include "channels/pane/ChannelPaneHost.h"
#include "channels/popups/ChannelPopupHost.h"

class RelatedItemsPane;

class MainChannelPaneHost : public ChannelPaneHost, public ChannelPopupHost {
public:
    MainChannelPaneHost();
    ~MainChannelPaneHost() override;
    MainChannelPaneHost(const MainChannelPaneHost&) = delete;
    MainChannelPaneHost& operator=(const MainChannelPaneHost&) = delete;

    std::array<int, 4>& SavedGridPosition() override { return m_savedGridPosition; }
    // The group-list flag: 1 while the group list had the cell events last,
    // 0 after the channel grid took them.
    int PaneMode() const override { return m_paneMode; }
    void SetPaneMode(int mode) override { m_paneMode = mode; }

    bool HasRelatedItemsPane() const override;
    void SetRelatedCurrentCode(int code) override;
    void SetRelatedCellState(bool editable) override;
    void SetRelatedCurrentChannel(int channel) override;
    void SetRelatedCurrentList(int zone);

    bool HasMainView() const override;
    void ShowItemHelp(int rid, int screen) override;

    HPainBaseDlg* GroupListPane() override;
    void SelectNextZone() override;
    void SelectPreviousZone() override;

private:
    static RelatedItemsPane* RelatedPane();

    std::array<int, 4> m_savedGridPosition{-1, -1, -1, -1};
    int m_paneMode = 0;
};
