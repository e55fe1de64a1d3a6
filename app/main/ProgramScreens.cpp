#include "app/main/ProgramScreens.h"

#include "alignment/points/ChannelTuningCalculation.h"
#include "app/commands/MainChannelFollowUpDialogs.h"
#include "app/commands/SettingsCommands.h"
#include "app/document/CHestaraDoc.h"
#include "app/frame/LtrMainPanes.h"
#include "app/frame/MainPaneRegistry.h"
#include "app/frame/RuntimeMenuBuilder.h"
#include "app/main/GridFitScreens.h"
#include "channels/info/CCHInfoSub.h"
#include "channels/pane/ChannelList.h"
#include "digital/CDmrCommonDlg.h"
#include "digital/contacts/CContactListView.h"
#include "digital/contacts/CRxGroupListView.h"
#include "digital/messages/CTextMessageDlg.h"
#include "groups/CMainInfoDlg.h"
#include "groups/CSDL1200ANISettingDlg.h"
#include "groups/CZoneInfoDlg.h"
#include "groups/CZoneList.h"
#include "groups/allocation/CZoneAllocationDlg.h"
#include "groups/scan/CScanSettingBasicDlg.h"
#include "groups/scan/CScanSettingDlg.h"
#include "groups/search/CSearchSettingDlg.h"
#include "platform/win/frames/CFrameWnd.h"
#include "settings/CPowerSavingDlg.h"
#include "settings/announcement/CCHAnnouncementDlg.h"
#include "settings/directch/CDirectCHDlg.h"
#include "settings/emergency/CEmergencyAdvDlg.h"
#include "settings/emergency/CEmergencyGridDlg.h"
#include "settings/frontpanel/CFrontPanelDlg.h"
#include "settings/hardware/CHardwareDlg.h"
#include "settings/keyfunction/CKeyFunctionDlg.h"
#include "settings/keyfunction/KeyFunctionDialogMaker.h"
#include "settings/ltr/CLtrCommonDlg.h"
#include "settings/ltr/CLtrUnivIdListDlg.h"
#include "settings/marketing/CMarketingDlg.h"
#include "settings/misc/CMiscDlg.h"
#include "settings/mobiledsub/CMobileDSubDlg.h"
#include "settings/option/COptionDlg.h"
#include "settings/password/CPasswordDlg.h"
#include "settings/vote/CVoteMenuDlg.h"
#include "signalling/C2ToneSettingDlg.h"
#include "signalling/C2ToneSystemView1.h"
#include "signalling/C2ToneSystemView2.h"
#include "signalling/C2ToneSystemView3.h"
#include "signalling/CDtmfAniDlg.h"
#include "signalling/CDtmfDialingDlg.h"
#include "signalling/CDtmfPageDlg.h"
#include "signalling/CTelvexAniDlg.h"
#include "signalling/DtmfOptionTables.h"
#include "signalling/TwoToneListOptionTables.h"
#include "signalling/TwoToneOptionTables.h"
#include "signalling/TwoTonePopupOptionTables.h"
#include "signalling/TwoToneSystemOptionTables.h"
#include "signalling/fivetone/C5ToneCommonDlg.h"
#include "signalling/fivetone/C5ToneStatusDlg.h"
#include "signalling/fivetone/C5ToneSystemView2.h"
#include "signalling/fivetone/C5ToneSystemView3.h"
#include "signalling/fivetone/C5ToneTableDlg.h"
#include "signalling/fivetone/FiveToneCommonOptionTables.h"
#include "signalling/fivetone/FiveToneListOptionTables.h"
#include "signalling/fivetonesystem/C5ToneSystemView1.h"
#include "signalling/fivetonesystem/FiveToneSystemOptionTables.h"
#include "signalling/sdl1200/CSDL1200AdvSysDlg.h"
#include "signalling/sdl1200/CSDL1200CallDlg.h"
#include "signalling/sdl1200/CSDL1200SysDlg.h"
#include "signalling/selectabletone/CSelectableToneDlg.h"
#include "ui/floating/C5ToneSystemView4.h"
#include "ui/floating/FloatingScreens.h"
#include "ui/grid/AutoGridWidthScreens.h"
#include "ui/grid/CVSFlexGrid.h"
#include "ui/help/CHelpTopics.h"
#include "ui/panes/CViewSetup.h"
#include "ui/print/PrintScreenRegistry.h"
#include "ui/related/CRelatedItem.h"

namespace {

constexpr UINT kGroupAllocationCommand = 32864; // Channel > Group Allocation
constexpr UINT kScanSettingCommand = 32863;     // Channel > Scan Setting
constexpr UINT kSearchSettingCommand = 32868;   // Channel > Search Setting
constexpr UINT kSetupTypeCommand = 32925;       // View > Setup Type
constexpr UINT kContactListCommand = 32939;     // Digital > Contact List

// The makers of the main window's panes, by role.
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

// The document's own image behind the frame a settings command opens from.
const RadioDataImage* DocumentWorkingImage(CWnd* parent) {
    auto* frame = dynamic_cast<CFrameWnd*>(parent);
    auto* document = frame ? dynamic_cast<CHestaraDoc*>(frame->GetActiveDocument()) : nullptr;
    return document ? document->GetWorkingImage() : nullptr;
}

// The makers of the main menu's settings screens, by command.
void RegisterSettingsDialogs() {
    RegisterSettingsDialog(32846, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CDtmfAniDlg>(copy, parent));
    });
    RegisterSettingsDialog(32847, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CDtmfPageDlg>(copy, parent));
    });
    RegisterSettingsDialog(32845, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CDtmfDialingDlg>(copy, parent));
    });
    RegisterSettingsDialog(32888, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CSDL1200SysDlg>(copy, parent));
    });
    RegisterSettingsDialog(CSDL1200AdvSysDlg::kCommand, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CSDL1200AdvSysDlg>(copy, parent));
    });
    RegisterSettingsDialog(32890, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CSDL1200CallDlg>(copy, parent));
    });
    RegisterSettingsDialog(32961, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CTelvexAniDlg>(copy, parent));
    });
    RegisterSettingsDialog(32848, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<C2ToneSettingDlg>(copy, parent));
    });
    RegisterSettingsDialog(32849, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(MakeFloatingScreen(kTwoToneSystemScreen, copy, parent));
    });
    // Selectable Tone: its menu item shows only while no pane has the focus.
    RegisterSettingsDialog(32854, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CSelectableToneDlg>(copy, parent));
    });
    RegisterSettingsDialog(32852, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(MakeFloatingScreen(kFiveToneSystemScreen, copy, parent));
    });
    RegisterSettingsDialog(32850, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<C5ToneCommonDlg>(copy, parent));
    });
    RegisterSettingsDialog(32851, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<C5ToneTableDlg>(copy, parent));
    });
    RegisterSettingsDialog(32853, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<C5ToneStatusDlg>(copy, parent));
    });
    // Hardware compares the PLL reference of its copy with the document's.
    RegisterSettingsDialog(32832, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(
            std::make_unique<CHardwareDlg>(copy, parent, DocumentWorkingImage(parent)));
    });
    RegisterSettingsDialog(32835, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CFrontPanelDlg>(copy, parent));
    });
    RegisterSettingsDialog(32834, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CPowerSavingDlg>(copy, parent));
    });
    RegisterSettingsDialog(32836, MakeKeyFunctionDialog);
    RegisterSettingsDialog(32839, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CDirectCHDlg>(copy, parent));
    });
    RegisterSettingsDialog(32841, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CMiscDlg>(copy, parent));
    });
    RegisterSettingsDialog(32842, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CCHAnnouncementDlg>(copy, parent));
    });
    // Marketing answers two commands.
    for (const UINT command : {32843u, 32867u})
        RegisterSettingsDialog(command, [](RadioDataImage* copy, CWnd* parent) {
            return std::unique_ptr<CDialog>(std::make_unique<CMarketingDlg>(copy, parent));
        });
    RegisterSettingsDialog(32938, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CDmrCommonDlg>(copy, parent));
    });
    RegisterSettingsDialog(kContactListCommand,
                           [](RadioDataImage* copy, CWnd* parent) -> std::unique_ptr<CDialog> {
                               return MakeFloatingScreen(kContactListScreen, copy, parent);
                           });
    RegisterSettingsDialog(32945, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CTextMessageDlg>(copy, parent));
    });
    RegisterSettingsDialog(kGroupAllocationCommand, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CZoneAllocationDlg>(copy, parent));
    });
    RegisterSettingsDialog(kScanSettingCommand, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CScanSettingBasicDlg>(copy, parent));
    });
    RegisterSettingsDialog(32840, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CMobileDSubDlg>(copy, parent));
    });
    RegisterSettingsDialog(32833, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<COptionDlg>(copy, parent));
    });
    RegisterSettingsDialog(32838, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CPasswordDlg>(copy, parent));
    });
    RegisterSettingsDialog(32844, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CVoteMenuDlg>(copy, parent));
    });
    RegisterSettingsDialog(kSearchSettingCommand, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CSearchSettingDlg>(copy, parent));
    });
    RegisterSettingsDialog(32935, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CLtrCommonDlg>(copy, parent));
    });
    RegisterSettingsDialog(32936, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CLtrUnivIdListDlg>(copy, parent));
    });
    RegisterSettingsDialog(kSetupTypeCommand, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CViewSetup>(copy, parent));
    });
    RegisterSettingsDialog(32837, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CEmergencyAdvDlg>(copy, parent));
    });
}

// The makers of the printed document's screens, by entry.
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

// The ANI settings dialogs that a channel's ANI popup opens.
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

// The views of the floating screens, by screen and pane.
void RegisterFloatingScreenPanes() {
    RegisterFloatingPaneView(kTwoToneSystemScreen, 0, RUNTIME_CLASS(C2ToneSystemView1));
    RegisterFloatingPaneView(kTwoToneSystemScreen, 1, RUNTIME_CLASS(C2ToneSystemView2));
    RegisterFloatingPaneView(kTwoToneSystemScreen, 2, RUNTIME_CLASS(C2ToneSystemView3));
    RegisterFloatingPaneView(kTwoToneSystemScreen, 3, RUNTIME_CLASS(C5ToneSystemView4));
    RegisterFloatingPaneView(kFiveToneSystemScreen, 1, RUNTIME_CLASS(C5ToneSystemView2));
    RegisterFloatingPaneView(kFiveToneSystemScreen, 2, RUNTIME_CLASS(C5ToneSystemView3));
    RegisterFloatingPaneView(kFiveToneSystemScreen, 0, RUNTIME_CLASS(C5ToneSystemView1));
    RegisterFloatingPaneView(kFiveToneSystemScreen, 3, RUNTIME_CLASS(C5ToneSystemView4));
}

// The views of the floating screens, by screen and pane.
void RegisterFloatingScreenViews() {
    RegisterFloatingPaneView(kContactListScreen, 1, RUNTIME_CLASS(CContactListView));
    RegisterFloatingPaneView(kContactListScreen, 2, RUNTIME_CLASS(CRxGroupListView));
    RegisterFloatingPaneView(kContactListScreen, 3, RUNTIME_CLASS(C5ToneSystemView4));
}

} // namespace

void RegisterProgramScreens() {
    CVSFlexGrid::RegisterControlClass();
    RegisterMainPanes();
    RegisterFloatingScreenPanes();
    BuildTwoToneTables();
    BuildTwoToneSystemTables();
    BuildTwoToneListTables();
    BuildTwoTonePopupTables();
    BuildFiveToneCommonTables();
    BuildFiveToneListTables();
    BuildFiveToneSystemTables();
    BuildDtmfTables();
    RegisterSettingsDialogs();
    RegisterPrintScreens();
    RegisterGridFitScreens();
    RegisterFloatingScreenViews();
    RegisterChannelAniDialogs();
    InstallRuntimeMenuBuilder(BuildMenuByKind);
    InstallChannelTuningRecompute();
}
