// HS730 as a whole while it talks to the radio: the main window open on a
// full radio (1,024 channels, every data type filled), Upload or Download
// run from the main window's command through the job and its progress
// dialog, against the simulated radio paced at the cable's rate. Figures:
// the processor time of the process without the simulated radio's thread,
// as a share of one core over the transfer (goal: under 3 %), split into the
// user-interface thread and the rest (the job's worker), and the transfer's
// time against the protocol's floor. The transfer is timed from the command
// (Upload) or the start question (Download) to the result message, so the
// panes' rebuild after it is left out. Run offscreen:
// build/bench/app/bench_app --benchmark_filter=TransferThroughTheApp
#include "FullRadio.h"
#include "ProgramFolder.h"

#include "app/HestaraApp.h"
#include "app/commands/LinkSettings.h"
#include "app/frame/MainPaneRegistry.h"
#include "bench/serial/ProtocolFloor.h"
#include "channels/pane/ChannelList.h"
#include "data/files/ScrambledDataFile.h"
#include "platform/sys/core/MessageBoxService.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/CWnd.h"
#include "tools/radiosim/link/RadioSimulator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <time.h>

namespace {

constexpr UINT kUploadCommand = 32855;
constexpr UINT kDownloadCommand = 32856;
constexpr int kPort = 7;
// The result messages that end the two transfers.
constexpr const char* kUploadDone = "Upload is Completed!";
constexpr const char* kDownloadDone = "Download is Completed!";
constexpr const char* kStartDownload = "Do you start downloading?";

double CpuSeconds(clockid_t clock) {
    timespec used{};
    ::clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// The clocks read at one moment: wall, the process without the simulated
// radio, and the user-interface thread (the one that runs the benchmark).
struct Reading {
    std::chrono::steady_clock::time_point wall;
    double process = 0;
    double ui = 0;

    static Reading Take(const RadioSimulator& simulator) {
        Reading r;
        r.wall = std::chrono::steady_clock::now();
        r.process =
            CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - std::chrono::duration<double>(simulator.CpuTime()).count();
        r.ui = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        return r;
    }
};

// Arguments: 0 Upload, 1 Download; the baud rate.
void BM_TransferThroughTheApp(benchmark::State& state) {
    const bool download = state.range(0) == 1;
    const auto baud = static_cast<unsigned>(state.range(1));
    BenchProgramFolder folder;
    CVSFlexGrid::RegisterControlClass();
    RegisterMainPane(MainPaneRole::ChannelList, [](const MainPaneArguments& arguments) {
        return std::unique_ptr<HPainBaseDlg>(std::make_unique<ChannelList>(arguments.image));
    });
    // The radio holds the full image under its own identity; the document
    // is the same radio saved to a file.
    RadioImageHolder full;
    MakeFullRadio(full);
    SimulatedRadio radio;
    CopyRadioImage(radio.Image(), full.Image());
    std::memcpy(radio.Tags()->bytes, full.Tags()->bytes, TagDataBuffer::kSize);
    radio.ApplyIdentity(RadioIdentity{});
    const std::string file = folder.dir.File("full.h730");
    WriteScrambledDataFile(file, radio.Image(), 1);
    SimulatorOptions options;
    options.inCloneMode = true;
    options.pace = true;
    options.baud = baud;
    RadioSimulator simulator{std::move(radio), options};
    std::string error;
    if (!simulator.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    folder.dir.Write("Ports.ini", "[Ports]\nCOM7=" + simulator.PortPath() + "\n");

    HestaraApp theApp;
    theApp.m_pszExeName = "HS730";
    theApp.m_instanceFolder = folder.dir.File("run");
    theApp.SetCommandLine({file});
    if (!theApp.InitInstance() || theApp.m_pMainWnd == nullptr) {
        state.SkipWithError("HS730 did not start");
        simulator.Stop();
        return;
    }
    TestApplication::ProcessEvents();
    g_ComPort = kPort;
    g_BaudRate = static_cast<int>(baud);

    Reading start;
    Reading end;
    bool completed = false;
    SetMessageBoxResponder([&](const MessageBoxRequest& request) {
        if (request.text == kStartDownload)
            start = Reading::Take(simulator);
        if (request.text == kUploadDone || request.text == kDownloadDone) {
            end = Reading::Take(simulator);
            completed = true;
        }
        return (request.style & 0x0F) == MB_YESNO ? IDYES : IDOK;
    });
    ProtocolFloor floor;
    for (auto _ : state) {
        simulator.ClearRequests();
        completed = false;
        start = Reading::Take(simulator);
        theApp.m_pMainWnd->SendMessage(WM_COMMAND, download ? kDownloadCommand : kUploadCommand);
        if (!completed)
            state.SkipWithError("the transfer did not complete");
        const double seconds = std::chrono::duration<double>(end.wall - start.wall).count();
        state.SetIterationTime(seconds);
        floor = FloorOf(simulator.Requests(), baud);
        state.counters["transfer_s"] = seconds;
        state.counters["ratio"] = seconds / floor.full;
        state.counters["cpu_share"] = (end.process - start.process) / seconds;
        state.counters["ui_share"] = (end.ui - start.ui) / seconds;
        state.counters["worker_share"] = (end.process - start.process - (end.ui - start.ui)) / seconds;
    }
    state.counters["floor_s"] = floor.full;
    SetMessageBoxResponder({});
    theApp.m_pMainWnd->DestroyWindow();
    theApp.ExitInstance();
    TestApplication::ProcessEvents();
    RegisterMainPane(MainPaneRole::ChannelList, {});
    simulator.Stop();
}
BENCHMARK(BM_TransferThroughTheApp)
    ->ArgNames({"download", "baud"})
    ->ArgsProduct({{0, 1}, {460800, 115200}})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
