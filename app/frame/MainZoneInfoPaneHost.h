#pragma once
// The main window's side of the group information pane: the panes of a
// group's kind in the middle row, the group-list flag (kept with the
// channel grid's side), the help and related-items panes; and how every
// other pane finds the group information pane (GetZoneInformationPane).
// The main frame installs it while it exists.
#include "groups/ZoneInfoPaneHost.h"

class CMainFrame;
class MainChannelPaneHost;

class MainZoneInfoPaneHost : public ZoneInfoPaneHost {
public:
    MainZoneInfoPaneHost(CMainFrame& frame, MainChannelPaneHost& channelHost);
    ~MainZoneInfoPaneHost() override;
    MainZoneInfoPaneHost(const MainZoneInfoPaneHost&) = delete;
    MainZoneInfoPaneHost& operator=(const MainZoneInfoPaneHost&) = delete;

    void ShowPanesForZoneType(int kind) override;
    void SetGroupListFlag(int flag) override;
    // Only while the main window takes keys, and once its edits ended.
    bool BeginGroupStep() override;
    bool HasMainView() const override;
    void ShowItemHelp(int rid) override;
    bool HasRelatedItemsPane() const override;
    void SetRelatedCurrentList(int zone) override;

private:
    CMainFrame& m_frame;
    MainChannelPaneHost& m_channelHost;
};
