// The main window of a radio of 1,024 channels stepping from one LTR group
// to the next with the selector's remembered tab "LTR RF CH" (argument 1),
// "LTR Group" (2) or "LTR System" (3): the selector strip is made again and
// its tab's panes replace those of the middle row (the LTR system pane with
// its twenty option lists, two of 256 rows, and the LTR group list).
// Target: under 100 ms.
#include "ProgramFolder.h"

#include "app/HestaraApp.h"
#include "app/document/DocumentDataFile.h"
#include "app/frame/LtrMainPanes.h"
#include "app/frame/MainPaneRegistry.h"
#include "channels/pane/ChannelList.h"
#include "data/image/RadioImageHolder.h"
#include "groups/CZoneInfoDlg.h"
#include "groups/ltr/PaneSelectorDialog.h"
#include "platform/sys/core/MessageBoxService.h"
#include "tests/channels/pane/MixedChannelImage.h"
#include "tests/support/GroupImage.h"
#include "ui/panes/ZoneInformationPane.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

void BM_LtrGroupStepWith1024Channels(benchmark::State& state) {
    BenchProgramFolder folder;
    SetMessageBoxResponder([](const MessageBoxRequest&) { return IDOK; });
    CVSFlexGrid::RegisterControlClass();
    RegisterMainPane(MainPaneRole::ZoneInformation, [](const MainPaneArguments& arguments) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<CZoneInfoDlg>(arguments.image));
    });
    RegisterMainPane(MainPaneRole::ChannelList, [](const MainPaneArguments& arguments) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<ChannelList>(arguments.image));
    });
    RegisterLtrMainPanes();
    RadioImageHolder radio;
    std::memset(radio.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    ReadDocumentDataFile(folder.dir.File("default_kpr480v.h730"), radio.Image());
    MakeMixedChannels(radio.Image(), 1024);
    SetGroups(radio.Image(), {{0, 512}, {1, 4}, {1, 4}});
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
    g_SelectedPaneTab = static_cast<int>(state.range(0));
    int group = 1;
    for (auto _ : state) {
        pane->SelectZone(group);
        TestApplication::ProcessEvents();
        group = 3 - group;
    }
    app.m_pMainWnd->DestroyWindow();
    app.ExitInstance();
    TestApplication::ProcessEvents();
    for (MainPaneRole role :
         {MainPaneRole::ZoneInformation, MainPaneRole::ChannelList, MainPaneRole::LtrRfChannels,
          MainPaneRole::LtrGroupChannels, MainPaneRole::LtrSystemInformation, MainPaneRole::LtrGroupZoneList,
          MainPaneRole::LtrRfZoneList, MainPaneRole::LtrSelectorPage, MainPaneRole::PassportSelectorPage,
          MainPaneRole::VoidSelectorPage})
        RegisterMainPane(role, {});
    g_SelectedPaneTab = 0;
    SetMessageBoxResponder({});
}
BENCHMARK(BM_LtrGroupStepWith1024Channels)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
