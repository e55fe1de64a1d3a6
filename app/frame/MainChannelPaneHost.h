#pragma once
// The main window's side of the channel grid pane, its cell popups and the
// group list pane: the grid position and the group list's cell that the
// panes keep across rebuilds, the pane mode, and the reports the panes and
// the popups make to the help, related-items, zone information, channel
// information and list panes of the main view (the group information pane's
// side reports through it too). The main frame installs it while it exists.
#include "channels/info/ChannelInfoPaneHost.h"
#include "channels/pane/ChannelPaneHost.h"
#include "channels/popups/ChannelPopupHost.h"
#include "groups/ZoneListPaneHost.h"

#include <functional>

class CHestaraView;
class RelatedItemsPane;

class MainChannelPaneHost : public ChannelPaneHost,
                            public ChannelPopupHost,
                            public ZoneListPaneHost,
                            public ChannelInfoPaneHost {
public:
    // mainView finds the main view: none before it is made and after it goes.
    explicit MainChannelPaneHost(std::function<CHestaraView*()> mainView);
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
    void ShowItemHelp(int rid) override;

    HPainBaseDlg* GroupListPane() override;
    void SelectNextZone() override;
    void SelectPreviousZone() override;

    // The group list's side.
    std::array<int, 4>& SavedZoneListCell() override { return m_savedZoneListCell; }
    int MainPaneMode() const override;
    void SetGroupListFlag(int flag) override { m_paneMode = flag; }
    void ClearHelpPane() override;
    void SelectInfoChannel(int channel) override;
    HPainBaseDlg* ChannelGridPane() override;
    void UpdateAllPanes() override;

private:
    RelatedItemsPane* RelatedPane() const;

    std::function<CHestaraView*()> m_mainView;

    std::array<int, 4> m_savedGridPosition{-1, -1, -1, -1};
    std::array<int, 4> m_savedZoneListCell{-1, -1, -1, -1};
    int m_paneMode = 0;
};
