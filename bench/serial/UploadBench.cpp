// A full upload (job 24) from the simulated radio paced at 460,800 baud,
// with the system clock, against the protocol's own floor: the wire time of
// every byte that crosses the line (10 bits a byte; requests, echoes and
// answers) plus the pauses the protocol prescribes. Those are the 20 ms
// before each request; the input drain before each request and at the end
// of the job, which waits 5 ms and then gives its one-byte read the port's
// time-out of 11 ms; the 500 ms before the identity is read; the port's 280
// ms between its two set-up passes and the 2 x 100 ms of its closing.
// floor_strict leaves out the drains and the port's own pauses.
#include "data/DataTypeRegistry.h"
#include "data/RadioImageHolder.h"
#include "platform/sys/ProgramFolder.h"
#include "serial/HSCommunicationEvent.h"
#include "tools/radiosim/RadioSimulator.h"

#include "serial/RecordingObserver.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr unsigned kBaud = 460800;
constexpr int kPort = 7;
constexpr double kBitsPerByte = 10.0;
constexpr double kRequestPauseS = 0.020;
constexpr double kDrainS = 0.005 + 0.011;
constexpr double kIdentityPauseS = 0.500;
constexpr double kPortSetUpS = 0.280;
constexpr double kPortCloseS = 0.200;

struct Floor {
    double wire = 0;
    double strict = 0;
    double full = 0;
};

// Bytes on the line for each request the radio saw: the request, its echo
// and the answer.
Floor FloorOf(const std::vector<RequestRecord>& requests) {
    std::uint64_t bytes = 0;
    int frames = 0;
    for (const RequestRecord& r : requests) {
        if (r.command == 0xF3) {
            const std::uint64_t answer = r.answer == AnswerKind::Nak ? 5 : r.length + 5;
            bytes += 2 * 11 + answer;
            ++frames;
        } else if (r.command == 0x38) {
            bytes += 2 * 5;
            ++frames;
        }
    }
    Floor floor;
    floor.wire = static_cast<double>(bytes) * kBitsPerByte / kBaud;
    floor.strict = floor.wire + frames * kRequestPauseS + kIdentityPauseS;
    floor.full = floor.strict + (frames + 1) * kDrainS + kPortSetUpS + kPortCloseS;
    return floor;
}

void BM_FullUpload_Paced460800(benchmark::State& state) {
    TempDir dir;
    SetModulePathOverride(dir.File("HS730"));
    SimulatorOptions options;
    options.inCloneMode = true;
    options.pace = true;
    options.baud = kBaud;
    RadioSimulator simulator{SimulatedRadio(), options};
    std::string error;
    if (!simulator.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    dir.Write("Ports.ini", "[Ports]\nCOM7=" + simulator.PortPath() + "\n");
    TransferRecord record;
    TransferScript script;
    SetTransferDialogFactory(RecordingObserver::Factory(record, script));
    RadioImageHolder image;
    Floor floor;
    double measured = 0;
    for (auto _ : state) {
        simulator.ClearRequests();
        HSCommunicationEvent event(kPort, static_cast<int>(kBaud));
        const auto start = std::chrono::steady_clock::now();
        if (!event.RunTransferJob(kJobReadRadio, image.Image()))
            state.SkipWithError("the upload failed");
        measured = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(measured);
        floor = FloorOf(simulator.Requests());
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
BENCHMARK(BM_FullUpload_Paced460800)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

} // namespace
