// HS730: the application object, the panes of the main window that exist,
// the settings dialogs and grid screens that exist, the menus built at run
// time, the calculations the alignment code gives the data layer, and the
// program's entry.
#include "alignment/ChannelTuningCalculation.h"
#include "app/HestaraApp.h"
#include "app/MainPaneRegistry.h"
#include "app/RuntimeMenuBuilder.h"
#include "app/SettingsCommands.h"
#include "channels/pane/ChannelList.h"
#include "groups/CMainInfoDlg.h"
#include "groups/CZoneInfoDlg.h"
#include "platform/win/ResourceLoader.h"
#include "ui/AutoGridWidthScreens.h"
#include "ui/CHelpTopics.h"
#include "ui/CVSFlexGrid.h"
#include "ui/CViewSetup.h"
#include "ui/PrintScreenRegistry.h"
#include "ui/StringResourceLoader.h"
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
    RegisterMainPane(MainPaneRole::RelatedItems, [](const MainPaneArguments&) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<CRelatedItem>());
    });
}

// Each screen of the printed document that has been built, by its entry.
void RegisterPrintScreens() {
    RegisterPrintScreen(PrintListScreen::ChannelGrid,
                        [](RadioDataImage* image) -> PrintableScreen* { return new ChannelList(image); });
}

// Each settings dialog of the main menu that has been built, by its command.
void RegisterSettingsDialogs() {
    RegisterSettingsDialog(32925, [](RadioDataImage* copy, CWnd* parent) {
        return std::unique_ptr<CDialog>(std::make_unique<CViewSetup>(copy, parent));
    });
}

// Each grid screen that View > Auto Grid Width fits, by its entry.
void RegisterGridFitScreens() {
    RegisterGridFitScreen(GridFitScreen::ChannelList, [](RadioDataImage* image) {
        return std::unique_ptr<AutoGridWidth>(std::make_unique<ChannelList>(image));
    });
}

} // namespace

int main(int argc, char* argv[]) {
    ResourceLoader::LoadEmbedded("hs730");
    InstallStringResourceLoader();
    CVSFlexGrid::RegisterControlClass();
    RegisterMainPanes();
    RegisterPrintScreens();
    RegisterSettingsDialogs();
    RegisterGridFitScreens();
    InstallRuntimeMenuBuilder(BuildMenuByKind);
    InstallChannelTuningRecompute();
    return AfxWinMain(argc, argv);
}
