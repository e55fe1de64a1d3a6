/*
 * Makes one object the host that the channel grid, its popups, the group list and the channel
 * information side report to. Calls meant for the main view look it up anew through m_mainView,
 * and with no view they do nothing or answer none or false. Related-items calls also pass through
 * RelatedPane, which checks the type of pane in the slot. Zone steps bypass the view and go to the
 * pane that GetZoneInformationPane returns.
 */
#include "app/frame/MainChannelPaneHost.h"

#include "app/frame/CHestaraView.h"
#include "ui/panes/HPainBaseDlg.h"
#include "ui/panes/ZoneInformationPane.h"
#include "ui/related/RelatedItemsPane.h"

namespace {

// The channel grids step the zone with the group-list flag 0.
constexpr int kFromChannelGrid = 0;

} // namespace

// The finder is stored here and not called, so the host can be built before the main view exists.
// It must hold a callable: calling an empty std::function throws.
MainChannelPaneHost::MainChannelPaneHost(std::function<CHestaraView*()> mainView)
    : m_mainView(std::move(mainView)) {
    SetChannelPaneHost(this);
    SetChannelPopupHost(this);
    SetZoneListPaneHost(this);
    SetChannelInfoPaneHost(this);
}

MainChannelPaneHost::~MainChannelPaneHost() {
    // Each slot is cleared only while it still names this object, so a host installed later stays
    // in place.
    if (GetChannelPaneHost() == this)
        SetChannelPaneHost(nullptr);
    if (GetChannelPopupHost() == this)
        SetChannelPopupHost(nullptr);
    if (GetZoneListPaneHost() == this)
        SetZoneListPaneHost(nullptr);
    if (GetChannelInfoPaneHost() == this)
        SetChannelInfoPaneHost(nullptr);
}

RelatedItemsPane* MainChannelPaneHost::RelatedPane() const {
    CHestaraView* view = m_mainView();
    // The cast gives none both for an empty slot and for a pane of another type, so callers need
    // one null test.
    return view ? dynamic_cast<RelatedItemsPane*>(view->GetPaneSlot(PaneSlot::RelatedItems)) : nullptr;
}

bool MainChannelPaneHost::HasRelatedItemsPane() const {
    return RelatedPane() != nullptr;
}

void MainChannelPaneHost::SetRelatedCurrentCode(int code) {
    if (RelatedItemsPane* pane = RelatedPane())
        pane->SetCurrentCode(code);
}

void MainChannelPaneHost::SetRelatedCellState(bool editable) {
    if (RelatedItemsPane* pane = RelatedPane())
        pane->SetCellState(editable);
}

void MainChannelPaneHost::SetRelatedCurrentChannel(int channel) {
    if (RelatedItemsPane* pane = RelatedPane())
        pane->SetCurrentChannel(channel);
}

void MainChannelPaneHost::SetRelatedCurrentList(int zone) {
    if (RelatedItemsPane* pane = RelatedPane())
        pane->SetCurrentList(zone);
}

bool MainChannelPaneHost::HasMainView() const {
    return m_mainView() != nullptr;
}

void MainChannelPaneHost::ShowItemHelp(int rid) {
    if (CHestaraView* view = m_mainView())
        view->ShowItemHelp(rid);
}

HPainBaseDlg* MainChannelPaneHost::GroupListPane() {
    CHestaraView* view = m_mainView();
    return view ? view->GetPaneSlot(PaneSlot::ZoneSide) : nullptr;
}

void MainChannelPaneHost::SelectNextZone() {
    // The flag is set before the step and stays 0 even when there is no zone information pane to
    // step.
    m_paneMode = kFromChannelGrid;
    if (ZoneInformationPane* pane = GetZoneInformationPane())
        pane->SelectNextZone(kFromChannelGrid);
}

void MainChannelPaneHost::SelectPreviousZone() {
    m_paneMode = kFromChannelGrid;
    if (ZoneInformationPane* pane = GetZoneInformationPane())
        pane->SelectPreviousZone(kFromChannelGrid);
}

int MainChannelPaneHost::MainPaneMode() const {
    // This is the program-wide g_MainPaneMode, a different value from m_paneMode, which PaneMode
    // returns.
    return g_MainPaneMode;
}

void MainChannelPaneHost::ClearHelpPane() {
    if (CHestaraView* view = m_mainView())
        view->ClearHelpPane();
}

void MainChannelPaneHost::SelectInfoChannel(int channel) {
    if (CHestaraView* view = m_mainView())
        view->SelectZone(channel);
}

HPainBaseDlg* MainChannelPaneHost::ChannelGridPane() {
    CHestaraView* view = m_mainView();
    return view ? view->GetPaneSlot(PaneSlot::ChannelSide) : nullptr;
}

void MainChannelPaneHost::UpdateAllPanes() {
    if (CHestaraView* view = m_mainView())
        view->UpdateAllPanes();
}
