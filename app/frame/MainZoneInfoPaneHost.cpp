/*
 * Connects the group information pane to the main window: pane switching and the end of edits go
 * to the frame, the group-list flag, help and related items to the channel host. Construction
 * publishes this object and a pane lookup for the whole program, destruction withdraws them. Both
 * references are borrowed, so the frame and the channel host must outlive the object.
 */
#include "app/frame/MainZoneInfoPaneHost.h"

#include "app/frame/CHestaraView.h"
#include "app/frame/CMainFrame.h"
#include "ui/panes/ZoneInformationPane.h"

MainZoneInfoPaneHost::MainZoneInfoPaneHost(CMainFrame& frame, MainChannelPaneHost& channelHost)
    : m_frame(frame), m_channelHost(channelHost) {
    SetZoneInfoPaneHost(this);
    SetZoneInformationPaneSource([&frame]() -> ZoneInformationPane* {
        // Asked anew at each call, so a replaced pane is found; null without a view or when the
        // slot holds another class.
        CHestaraView* view = frame.MainView();
        return view ? dynamic_cast<ZoneInformationPane*>(view->GetPaneSlot(PaneSlot::ZoneInformation))
                    : nullptr;
    });
}

MainZoneInfoPaneHost::~MainZoneInfoPaneHost() {
    // If another host was installed meanwhile, it and its pane source stay.
    if (GetZoneInfoPaneHost() == this) {
        SetZoneInfoPaneHost(nullptr);
        SetZoneInformationPaneSource({});
    }
}

void MainZoneInfoPaneHost::ShowPanesForZoneType(int kind) {
    m_frame.ShowPanesForZoneType(kind);
}

void MainZoneInfoPaneHost::SetGroupListFlag(int flag) {
    m_channelHost.SetPaneMode(flag);
}

bool MainZoneInfoPaneHost::BeginGroupStep() {
    return CMainFrame::TakesCommands() && m_frame.EndEdits();
}

bool MainZoneInfoPaneHost::HasMainView() const {
    return m_channelHost.HasMainView();
}

void MainZoneInfoPaneHost::ShowItemHelp(int rid) {
    m_channelHost.ShowItemHelp(rid);
}

bool MainZoneInfoPaneHost::HasRelatedItemsPane() const {
    return m_channelHost.HasRelatedItemsPane();
}

void MainZoneInfoPaneHost::SetRelatedCurrentList(int zone) {
    m_channelHost.SetRelatedCurrentList(zone);
}
