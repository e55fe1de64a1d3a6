// The main window of a radio of 1,024 channels: F2 from one conventional
// group to the next (argument 0), where the group information pane shows the
// group and the main frame lays out the channel list arrangement again (a
// new channel grid of 1,024 rows beside a new group list of the group's 512
// positions), a refresh of every pane (argument 1, the information strip
// among them), which returns to group 01 the same way, and View > Auto Grid
// Width (argument 2: every grid screen the program registers made hidden on a
// copy of the document, fitted and deleted, then every pane refreshed),
// and F2 between group 01 and a group 02 without a kind and without members
// (argument 3), which keeps the arrangement with its panes made anew.
// Target: under 100 ms.
#include "ProgramFolder.h"

#include "app/HestaraApp.h"
#include "app/document/CHestaraDoc.h"
#include "app/document/DocumentDataFile.h"
#include "app/frame/CHestaraView.h"
#include "app/frame/MainPaneRegistry.h"
#include "app/main/GridFitScreens.h"
#include "channels/pane/ChannelList.h"
#include "data/image/RadioImageHolder.h"
#include "groups/CMainInfoDlg.h"
#include "groups/CZoneInfoDlg.h"
#include "groups/CZoneList.h"
#include "platform/sys/core/MessageBoxService.h"
#include "platform/win/messages/WinMessages.h"
#include "tests/channels/pane/MixedChannelImage.h"
#include "tests/support/GroupImage.h"
#include "ui/grid/AutoGridWidthScreens.h"
#include "ui/panes/ZoneInformationPane.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr UINT kAutoGridWidthCommand = 32955;

void BM_GroupStepWith1024Channels(benchmark::State& state) {
    BenchProgramFolder folder;
    SetMessageBoxResponder([](const MessageBoxRequest&) { return IDOK; });
    CVSFlexGrid::RegisterControlClass();
    RegisterMainPane(MainPaneRole::MainInformation, [](const MainPaneArguments& arguments) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<CMainInfoDlg>(arguments.image));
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
    RegisterGridFitScreens();
    RadioImageHolder radio;
    std::memset(radio.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    ReadDocumentDataFile(folder.dir.File("default_kpr480v.h730"), radio.Image());
    MakeMixedChannels(radio.Image(), 1024);
    const bool kindless = state.range(0) == 3;
    SetGroups(radio.Image(), {{0, 512}, kindless ? TestGroup{255, 0} : TestGroup{0, 512}});
    const std::string path = folder.dir.File("radio.h730");
    WriteDocumentDataFile(path, radio.Image());

    HestaraApp app;
    app.m_pszExeName = "HS730";
    app.m_instanceFolder = folder.dir.File("run");
    app.SetCommandLine({path});
    if (!app.InitInstance() || app.m_pMainWnd == nullptr) {
        state.SkipWithError("the main window was not shown");
        return;
    }
    app.m_pMainWnd->MoveWindow(0, 0, 1400, 820);
    TestApplication::ProcessEvents();
    ZoneInformationPane* pane = GetZoneInformationPane();
    for (auto _ : state) {
        if (state.range(0) == 0 || kindless)
            pane->SelectNextZone(0);
        else if (state.range(0) == 1)
            g_MainView->UpdateAllPanes();
        else
            app.m_pMainWnd->SendMessage(WM_COMMAND, kAutoGridWidthCommand);
        TestApplication::ProcessEvents();
    }
    app.m_pMainWnd->DestroyWindow();
    app.ExitInstance();
    TestApplication::ProcessEvents();
    RegisterMainPane(MainPaneRole::MainInformation, {});
    RegisterMainPane(MainPaneRole::ZoneInformation, {});
    RegisterMainPane(MainPaneRole::ChannelList, {});
    RegisterMainPane(MainPaneRole::ZoneList, {});
    for (int screen = 0; screen < static_cast<int>(GridFitScreen::Count); ++screen)
        RegisterGridFitScreen(static_cast<GridFitScreen>(screen), {});
    SetMessageBoxResponder({});
}
BENCHMARK(BM_GroupStepWith1024Channels)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
