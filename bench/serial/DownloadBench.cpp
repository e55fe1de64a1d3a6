// A full download (job 25) of a whole radio's image (every channel block and
// text message) to the simulated radio paced at 460,800 baud, with the
// system clock, against the protocol's own floor (ProtocolFloor.h).
#include "data/RadioImageHolder.h"
#include "platform/sys/ProgramFolder.h"
#include "serial/HSCommunicationEvent.h"
#include "tools/radiosim/RadioSimulator.h"

#include "ProtocolFloor.h"
#include "serial/RecordingObserver.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr unsigned kBaud = 460800;
constexpr int kPort = 7;

void BM_FullDownload_Paced460800(benchmark::State& state) {
    TempDir dir;
    SetModulePathOverride(dir.File("HS730"));
    SimulatorOptions options;
    options.inCloneMode = true;
    options.pace = true;
    options.baud = kBaud;
    SimulatedRadio radio;
    RadioImageHolder document;
    CopyRadioImage(document.Image(), radio.Image());
    RadioSimulator simulator{std::move(radio), options};
    std::string error;
    if (!simulator.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    dir.Write("Ports.ini", "[Ports]\nCOM7=" + simulator.PortPath() + "\n");
    TransferRecord record;
    TransferScript script;
    SetTransferDialogFactory(RecordingObserver::Factory(record, script));
    ProtocolFloor floor;
    double measured = 0;
    for (auto _ : state) {
        simulator.ClearRequests();
        RadioImageHolder outgoing(document);
        HSCommunicationEvent event(kPort, static_cast<int>(kBaud));
        const auto start = std::chrono::steady_clock::now();
        if (!event.RunTransferJob(kJobWriteRadio, outgoing.Image()))
            state.SkipWithError("the download failed");
        measured = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(measured);
        floor = FloorOf(simulator.Requests(), kBaud);
    }
    state.counters["wire_s"] = floor.wire;
    state.counters["floor_strict_s"] = floor.strict;
    state.counters["floor_s"] = floor.full;
    state.counters["ratio"] = measured / floor.full;
    state.counters["ratio_strict"] = measured / floor.strict;
    std::fprintf(stderr, "radiosim: %s\n", RadioSimulator::FormatSummary(simulator.GetSummary()).c_str());
    SetTransferDialogFactory({});
    simulator.Stop();
    SetModulePathOverride("");
}
BENCHMARK(BM_FullDownload_Paced460800)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

} // namespace
