// HS730: the application object, the panes of the main window, the
// settings, print and grid-fitting screens that exist, the menus built at
// run time, the calculations the alignment code gives the data layer, and
// the program's entry.
#include "alignment/points/ChannelTuningCalculation.h"
#include "app/HestaraApp.h"
#include "app/commands/MainChannelFollowUpDialogs.h"
#include "app/frame/LtrMainPanes.h"
#include "app/frame/MainPaneRegistry.h"
#include "app/frame/RuntimeMenuBuilder.h"
#include "app/main/GridFitScreens.h"
#include "app/main/SettingsScreens.h"
#include "channels/info/CCHInfoSub.h"
#include "channels/pane/ChannelList.h"
#include "digital/CDmrCommonDlg.h"
#include "digital/contacts/CContactListView.h"
#include "digital/contacts/CRxGroupListView.h"
#include "groups/CMainInfoDlg.h"
#include "groups/CSDL1200ANISettingDlg.h"
#include "groups/CZoneInfoDlg.h"
#include "groups/CZoneList.h"
#include "groups/scan/CScanSettingBasicDlg.h"
#include "groups/scan/CScanSettingDlg.h"
#include "groups/search/CSearchSettingDlg.h"
#include "platform/win/resources/ResourceLoader.h"
#include "settings/CPowerSavingDlg.h"
#include "settings/directch/CDirectCHDlg.h"
#include "settings/emergency/CEmergencyAdvDlg.h"
#include "settings/frontpanel/CFrontPanelDlg.h"
#include "settings/hardware/CHardwareDlg.h"
#include "settings/keyfunction/CKeyFunctionDlg.h"
#include "settings/marketing/CMarketingDlg.h"
#include "settings/misc/CMiscDlg.h"
#include "settings/password/CPasswordDlg.h"
#include "signalling/C2ToneSettingDlg.h"
#include "signalling/C2ToneSystemView1.h"
#include "signalling/C2ToneSystemView2.h"
#include "signalling/C2ToneSystemView3.h"
#include "signalling/CDtmfAniDlg.h"
#include "signalling/CDtmfDialingDlg.h"
#include "signalling/CDtmfPageDlg.h"
#include "signalling/CTelvexAniDlg.h"
#include "signalling/fivetone/C5ToneCommonDlg.h"
#include "signalling/fivetone/C5ToneStatusDlg.h"
#include "signalling/fivetone/C5ToneSystemView2.h"
#include "signalling/fivetone/C5ToneSystemView3.h"
#include "signalling/fivetone/C5ToneTableDlg.h"
#include "signalling/fivetonesystem/C5ToneSystemView1.h"
#include "signalling/sdl1200/CSDL1200CallDlg.h"
#include "signalling/sdl1200/CSDL1200SysDlg.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/help/CHelpTopics.h"
#include "ui/language/StringResourceLoader.h"
#include "ui/print/PrintScreenRegistry.h"
#include "ui/related/CRelatedItem.h"

HestaraApp theApp;

namespace {

// Each pane of the main window that has been built, by its role.
void RegisterMainPanes() {
    RegisterMainPane(MainPaneRole::MainInformation, [](const MainPaneArguments& arguments) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<CMainInfoDlg>(arguments.image));
    });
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
    RegisterMainPane(MainPaneRole::ChannelInformation, [](const MainPaneArguments& arguments) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<CCHInfoSub>(arguments.image, -1, 0, false));
    });
    RegisterLtrMainPanes();
}

// Each screen of the printed document that has been built, by its entry.
void RegisterPrintScreens() {
    RegisterPrintScreen(PrintListScreen::DtmfAni,
                        [](RadioDataImage* image) -> PrintableScreen* { return new CDtmfAniDlg(image); });
    RegisterPrintScreen(PrintListScreen::DtmfPage,
                        [](RadioDataImage* image) -> PrintableScreen* { return new CDtmfPageDlg(image); });
    RegisterPrintScreen(PrintListScreen::DtmfDialing,
                        [](RadioDataImage* image) -> PrintableScreen* { return new CDtmfDialingDlg(image); });
    RegisterPrintScreen(PrintListScreen::Sdl1200Common,
                        [](RadioDataImage* image) -> PrintableScreen* { return new CSDL1200SysDlg(image); });
    RegisterPrintScreen(PrintListScreen::Sdl1200Call,
                        [](RadioDataImage* image) -> PrintableScreen* { return new CSDL1200CallDlg(image); });
    RegisterPrintScreen(PrintListScreen::TelvexAni,
                        [](RadioDataImage* image) -> PrintableScreen* { return new CTelvexAniDlg(image); });
    RegisterPrintScreen(PrintListScreen::TwoToneSetting, [](RadioDataImage* image) -> PrintableScreen* {
        return new C2ToneSettingDlg(image);
    });
    RegisterPrintScreen(PrintListScreen::TwoToneSystem1, [](RadioDataImage* image) -> PrintableScreen* {
        return new C2ToneSystemView1(image);
    });
    RegisterPrintScreen(PrintListScreen::TwoToneSystem2, [](RadioDataImage* image) -> PrintableScreen* {
        return new C2ToneSystemView2(image);
    });
    RegisterPrintScreen(PrintListScreen::TwoToneSystem3, [](RadioDataImage* image) -> PrintableScreen* {
        return new C2ToneSystemView3(image);
    });
    RegisterPrintScreen(PrintListScreen::FiveToneSystem1, [](RadioDataImage* image) -> PrintableScreen* {
        return new C5ToneSystemView1(image);
    });
    RegisterPrintScreen(PrintListScreen::FiveToneCommon,
                        [](RadioDataImage* image) -> PrintableScreen* { return new C5ToneCommonDlg(image); });
    RegisterPrintScreen(PrintListScreen::FiveToneSystem2, [](RadioDataImage* image) -> PrintableScreen* {
        return new C5ToneSystemView2(image);
    });
    RegisterPrintScreen(PrintListScreen::FiveToneSystem3, [](RadioDataImage* image) -> PrintableScreen* {
        return new C5ToneSystemView3(image);
    });
    RegisterPrintScreen(PrintListScreen::FiveToneTable,
                        [](RadioDataImage* image) -> PrintableScreen* { return new C5ToneTableDlg(image); });
    RegisterPrintScreen(PrintListScreen::FiveToneStatus,
                        [](RadioDataImage* image) -> PrintableScreen* { return new C5ToneStatusDlg(image); });
    RegisterPrintScreen(PrintListScreen::Hardware,
                        [](RadioDataImage* image) -> PrintableScreen* { return new CHardwareDlg(image); });
    RegisterPrintScreen(PrintListScreen::FrontPanel,
                        [](RadioDataImage* image) -> PrintableScreen* { return new CFrontPanelDlg(image); });
    RegisterPrintScreen(PrintListScreen::PowerSaving,
                        [](RadioDataImage* image) -> PrintableScreen* { return new CPowerSavingDlg(image); });
    RegisterPrintScreen(PrintListScreen::Password,
                        [](RadioDataImage* image) -> PrintableScreen* { return new CPasswordDlg(image); });
    // The portable key set prints for every radio.
    RegisterPrintScreen(PrintListScreen::KeyFunction,
                        [](RadioDataImage* image) -> PrintableScreen* { return new CKeyFunctionDlg(image); });
    RegisterPrintScreen(PrintListScreen::DirectCh,
                        [](RadioDataImage* image) -> PrintableScreen* { return new CDirectCHDlg(image); });
    RegisterPrintScreen(PrintListScreen::Miscellaneous,
                        [](RadioDataImage* image) -> PrintableScreen* { return new CMiscDlg(image); });
    RegisterPrintScreen(PrintListScreen::Marketing,
                        [](RadioDataImage* image) -> PrintableScreen* { return new CMarketingDlg(image); });
    RegisterPrintScreen(PrintListScreen::Emergency, [](RadioDataImage* image) -> PrintableScreen* {
        return new CEmergencyAdvDlg(image);
    });
    RegisterPrintScreen(PrintListScreen::ScanSetting, [](RadioDataImage* image) -> PrintableScreen* {
        return new CScanSettingBasicDlg(image);
    });
    RegisterPrintScreen(PrintListScreen::ScanSettingExpert,
                        [](RadioDataImage* image) -> PrintableScreen* { return new CScanSettingDlg(image); });
    RegisterPrintScreen(PrintListScreen::SearchSetting, [](RadioDataImage* image) -> PrintableScreen* {
        return new CSearchSettingDlg(image);
    });
    RegisterPrintScreen(PrintListScreen::DigitalCommon,
                        [](RadioDataImage* image) -> PrintableScreen* { return new CDmrCommonDlg(image); });
    RegisterPrintScreen(PrintListScreen::ContactList, [](RadioDataImage* image) -> PrintableScreen* {
        return new CContactListView(image);
    });
    RegisterPrintScreen(PrintListScreen::RxGroupList, [](RadioDataImage* image) -> PrintableScreen* {
        return new CRxGroupListView(image);
    });
    RegisterPrintScreen(PrintListScreen::ChannelGrid,
                        [](RadioDataImage* image) -> PrintableScreen* { return new ChannelList(image); });
}

// The ANI settings dialogs a channel's ANI popup opens that have been built.
void RegisterChannelAniDialogs() {
    InstallChannelFollowUpDialogs().Register(MainChannelFollowUpDialogs::AniDialog::Dtmf,
                                             CDtmfAniDlg::RunModal);
    InstallChannelFollowUpDialogs().Register(MainChannelFollowUpDialogs::AniDialog::Sdl1200Settings,
                                             [](RadioDataImage* copy, int entry, CWnd* parent) {
                                                 CSDL1200ANISettingDlg dialog(copy, entry, parent);
                                                 return dialog.DoModal();
                                             });
    InstallChannelFollowUpDialogs().Register(MainChannelFollowUpDialogs::AniDialog::Telvex,
                                             CTelvexAniDlg::RunModal);
}

} // namespace

int main(int argc, char* argv[]) {
    ResourceLoader::LoadEmbedded("hs730");
    InstallStringResourceLoader();
    CVSFlexGrid::RegisterControlClass();
    RegisterMainPanes();
    BuildSettingsScreenTables();
    RegisterSettingsScreens();
    RegisterPrintScreens();
    RegisterGridFitScreens();
    RegisterChannelAniDialogs();
    InstallRuntimeMenuBuilder(BuildMenuByKind);
    InstallChannelTuningRecompute();
    return AfxWinMain(argc, argv);
}
