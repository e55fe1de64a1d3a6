/*
 * Fills the registries in which the program later looks up its screens: main window panes by role,
 * ANI dialogs by kind, the entries of each screen folder, the runtime menu builder and the tuning
 * recompute. RegisterProgramScreens is the single way in and calls the two local helpers among the
 * other registrations. The pane makers are lambdas, so a pane is constructed only when its maker
 * is called with the image to show. main runs all this before AfxWinMain, so the registrations are
 * in place when the application starts.
 */
#include "app/main/ProgramScreens.h"

#include "alignment/points/ChannelTuningCalculation.h"
#include "alignment/screens/AlignmentHelpTopics.h"
#include "app/commands/MainChannelFollowUpDialogs.h"
#include "app/frame/LtrMainPanes.h"
#include "app/frame/MainPaneRegistry.h"
#include "app/frame/RuntimeMenuBuilder.h"
#include "app/main/GridFitScreens.h"
#include "channels/info/CCHInfoSub.h"
#include "channels/pane/ChannelGridScreen.h"
#include "channels/pane/ChannelList.h"
#include "digital/DigitalScreens.h"
#include "groups/CMainInfoDlg.h"
#include "groups/CSDL1200ANISettingDlg.h"
#include "groups/CZoneInfoDlg.h"
#include "groups/CZoneList.h"
#include "groups/GroupScreens.h"
#include "settings/SettingsScreens.h"
#include "signalling/CDtmfAniDlg.h"
#include "signalling/CTelvexAniDlg.h"
#include "signalling/SignallingScreens.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/help/CHelpTopics.h"
#include "ui/panes/ViewScreens.h"
#include "ui/related/CRelatedItem.h"

namespace {

// The makers of the main window's panes, by role.
void RegisterMainPanes() {
    // Each maker here converts its result to unique_ptr<HPainBaseDlg>, so they all return one type
    // whichever class they construct, and the caller owns the pane.
    RegisterMainPane(MainPaneRole::MainInformation, [](const MainPaneArguments& arguments) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<CMainInfoDlg>(arguments.image));
    });
    // This pane, like the related items below, is made without the image, so the arguments stay
    // unnamed.
    RegisterMainPane(MainPaneRole::HelpTopics, [](const MainPaneArguments&) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<CHelpTopics>());
    });
    RegisterMainPane(MainPaneRole::ZoneInformation, [](const MainPaneArguments& arguments) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneInfoDlg>(arguments.image));
    });
    RegisterMainPane(MainPaneRole::ChannelList, [](const MainPaneArguments& arguments) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<ChannelList>(arguments.image));
    });
    RegisterMainPane(MainPaneRole::ZoneList, [](const MainPaneArguments& arguments) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneList>(arguments.image));
    });
    RegisterMainPane(MainPaneRole::RelatedItems, [](const MainPaneArguments&) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<CRelatedItem>());
    });
    // Only the image comes from the arguments; the other three values are the same for each pane
    // made here.
    RegisterMainPane(MainPaneRole::ChannelInformation, [](const MainPaneArguments& arguments) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<CCHInfoSub>(arguments.image, -1, 0, false));
    });
    RegisterLtrMainPanes();
}

// The ANI settings dialogs that a channel's ANI popup opens.
void RegisterChannelAniDialogs() {
    // RunModal is registered directly because it can be called with the same arguments as the
    // lambda below: image, entry and parent window.
    InstallChannelFollowUpDialogs().Register(MainChannelFollowUpDialogs::AniDialog::Dtmf,
                                             CDtmfAniDlg::RunModal);
    InstallChannelFollowUpDialogs().Register(MainChannelFollowUpDialogs::AniDialog::Sdl1200Settings,
                                             [](RadioDataImage* copy, int entry, CWnd* parent) {
                                                 // The dialog can live on the stack because DoModal
                                                 // returns only once it has closed; its result goes
                                                 // back to the caller unchanged.
                                                 CSDL1200ANISettingDlg dialog(copy, entry, parent);
                                                 return dialog.DoModal();
                                             });
    InstallChannelFollowUpDialogs().Register(MainChannelFollowUpDialogs::AniDialog::Telvex,
                                             CTelvexAniDlg::RunModal);
}

} // namespace

void RegisterProgramScreens() {
    // Comes first because a window class must be registered before a window of it, or a dialog
    // template naming it, can be created.
    CVSFlexGrid::RegisterControlClass();
    RegisterMainPanes();
    // Each folder of screens registers its own.
    RegisterSettingsScreens();
    RegisterSignallingScreens();
    RegisterDigitalScreens();
    RegisterGroupScreens();
    RegisterViewScreens();
    RegisterChannelPaneScreens();
    // Makes some of the same classes as the pane makers, such as ChannelList and CZoneList, but
    // under grid-fit entries instead of pane roles, so a changed constructor has to be followed in
    // both places.
    RegisterGridFitScreens();
    RegisterChannelAniDialogs();
    RegisterAlignmentHelpTopics();
    // Until this has run, RebuildRuntimeMenu returns false and leaves the menu untouched.
    InstallRuntimeMenuBuilder(BuildMenuByKind);
    InstallChannelTuningRecompute();
}
