// Uploads from a simulated radio started as the README starts it: off, and
// switched on a second after HS730 opens the port, which happens some time
// after the simulator started. Counts the Uploads whose first exchange after
// the power-on (the first request the radio answers in clone mode) follows
// the start of the job within 2 s.
#include "data/image/RadioImageHolder.h"
#include "platform/sys/files/ProgramFolder.h"
#include "serial/jobs/HSCommunicationEvent.h"
#include "tools/radiosim/link/RadioSimulator.h"

#include "serial/RecordingObserver.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;

constexpr unsigned kBaud = 460800;
constexpr int kPort = 7;
constexpr unsigned kSwitchOnAfterMs = 1000;
constexpr double kWithinS = 2.0;
constexpr auto kIdleBeforeUpload = std::chrono::milliseconds(1500);

// When the radio first answered a request in clone mode.
class FirstExchange {
public:
    void Note(const RequestRecord& record) {
        if (record.answer == AnswerKind::Echo) {
            m_poweredOn = true;
        } else if (m_poweredOn && m_atNs == 0 && record.answer != AnswerKind::None) {
            m_atNs = Nanoseconds(Steady::now());
        }
    }
    // Seconds from start to the first exchange; negative when there was none.
    double SecondsAfter(Steady::time_point start) const {
        const std::int64_t at = m_atNs;
        return at == 0 ? -1.0 : static_cast<double>(at - Nanoseconds(start)) / 1e9;
    }

private:
    static std::int64_t Nanoseconds(Steady::time_point at) {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
    }

    std::atomic<bool> m_poweredOn{false};
    std::atomic<std::int64_t> m_atNs{0};
};

// One radio started as the README starts it, left alone a while as a user
// takes a while to press Upload, then read.
double FirstExchangeOfOneUpload(benchmark::State& state, TempDir& dir) {
    SimulatorOptions options;
    options.powerOnAfterMs = kSwitchOnAfterMs;
    RadioSimulator simulator{SimulatedRadio(), options};
    FirstExchange first;
    simulator.SetObserver([&first](const RequestRecord& record) { first.Note(record); });
    std::string error;
    if (!simulator.Start(error)) {
        state.SkipWithError(error.c_str());
        return -1;
    }
    dir.Write("Ports.ini", "[Ports]\nCOM7=" + simulator.PortPath() + "\n");
    std::this_thread::sleep_for(kIdleBeforeUpload);
    RadioImageHolder image;
    HSCommunicationEvent event(kPort, static_cast<int>(kBaud));
    const Steady::time_point start = Steady::now();
    if (!event.RunTransferJob(kJobReadRadio, image.Image()))
        state.SkipWithError("the upload failed");
    state.SetIterationTime(std::chrono::duration<double>(Steady::now() - start).count());
    simulator.Stop();
    return first.SecondsAfter(start);
}

void BM_UploadAfterSwitchOn(benchmark::State& state) {
    TempDir dir;
    SetModulePathOverride(dir.File("HS730"));
    TransferRecord record;
    TransferScript script;
    SetTransferDialogFactory(RecordingObserver::Factory(record, script));
    int uploads = 0;
    int within = 0;
    double slowest = 0;
    for (auto _ : state) {
        const double seconds = FirstExchangeOfOneUpload(state, dir);
        ++uploads;
        within += seconds >= 0 && seconds <= kWithinS ? 1 : 0;
        slowest = seconds < 0 ? 1e9 : std::max(slowest, seconds);
        std::fprintf(stderr, "upload %d: first exchange %.3f s after the job started\n", uploads, seconds);
    }
    state.counters["uploads"] = uploads;
    state.counters["within_2s"] = within;
    state.counters["slowest_first_exchange_s"] = slowest;
    SetTransferDialogFactory({});
    SetModulePathOverride("");
}
BENCHMARK(BM_UploadAfterSwitchOn)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(20);

} // namespace
