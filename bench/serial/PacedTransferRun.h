#pragma once
// One transfer job per benchmark iteration against a simulated radio paced at
// the rate the benchmark's argument names (460,800 or 115,200 baud), on the
// system clock, timed against the protocol's own floor
// (ProtocolFloor.h), with the processor time HS730's side took and the
// longest time the radio heard nothing between two requests. The upload and
// download benchmarks differ only in the radio they talk to, the job, the
// image each run works on and what lies in the program's folder.
#include "data/image/RadioImageHolder.h"
#include "platform/sys/files/ProgramFolder.h"
#include "serial/jobs/HSCommunicationEvent.h"
#include "tools/radiosim/link/RadioSimulator.h"

#include "ProtocolFloor.h"
#include "serial/RecordingObserver.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <time.h>
#include <vector>

inline constexpr std::uint8_t kDataReadCommand = 0xF3;
inline constexpr std::uint8_t kDataWriteCommand = 0xF4;

inline double Seconds(std::chrono::nanoseconds time) {
    return std::chrono::duration<double>(time).count();
}

inline double ProcessCpuSeconds() {
    timespec used{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// The data-type requests of one command (0xF3 a read, 0xF4 a write) the
// radio received, and the bytes they named.
struct RequestTally {
    double requests = 0;
    double bytes = 0;
};

inline RequestTally TallyOf(const std::vector<RequestRecord>& requests, std::uint8_t command) {
    RequestTally tally;
    for (const RequestRecord& r : requests) {
        if (r.command == command) {
            tally.requests += 1;
            tally.bytes += r.length;
        }
    }
    return tally;
}

// The longest gap between two requests the radio received, in seconds.
inline double LongestSilence(const std::vector<RequestRecord>& requests) {
    std::int64_t longest = 0;
    for (std::size_t i = 1; i < requests.size(); ++i)
        longest = std::max(longest, requests[i].timeUs - requests[i - 1].timeUs);
    return static_cast<double>(longest) / 1e6;
}

// A simulated radio paced at baud on COM7, named by the Ports.ini of a
// program folder that is empty but for it, the transfer dialogs recorded;
// all of it undone as the scope ends. Started() is false, and the benchmark
// skipped, when the radio could not start.
class PacedRadioLink {
public:
    static constexpr int kPort = 7;

    PacedRadioLink(benchmark::State& state, SimulatedRadio radio, unsigned baud,
                   const std::vector<FaultRule>& faults)
        : m_simulator(std::move(radio), Options(baud, faults)) {
        SetModulePathOverride(m_dir.File("HS730"));
        std::string error;
        if (!m_simulator.Start(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        m_started = true;
        m_dir.Write("Ports.ini", "[Ports]\nCOM7=" + m_simulator.PortPath() + "\n");
        SetTransferDialogFactory(RecordingObserver::Factory(m_record, m_script));
    }
    ~PacedRadioLink() {
        if (m_started) {
            SetTransferDialogFactory({});
            m_simulator.Stop();
        }
        SetModulePathOverride("");
    }
    PacedRadioLink(const PacedRadioLink&) = delete;
    PacedRadioLink& operator=(const PacedRadioLink&) = delete;

    bool Started() const { return m_started; }
    const TempDir& Folder() const { return m_dir; }
    RadioSimulator& Simulator() { return m_simulator; }
    const TransferRecord& Record() const { return m_record; }

private:
    static SimulatorOptions Options(unsigned baud, const std::vector<FaultRule>& faults) {
        SimulatorOptions options;
        options.inCloneMode = true;
        options.pace = true;
        options.baud = baud;
        options.faults = faults;
        return options;
    }

    TempDir m_dir;
    RadioSimulator m_simulator;
    TransferRecord m_record;
    TransferScript m_script;
    bool m_started = false;
};

// The program's folder is empty but for Ports.ini unless fillFolder puts
// more there before the first run; the radio strikes with the faults given.
inline void RunPacedTransfer(benchmark::State& state, SimulatedRadio radio, int job,
                             const std::function<RadioImageHolder()>& imageForRun, const char* failure,
                             const std::function<void(const TempDir&)>& fillFolder = {},
                             const std::vector<FaultRule>& faults = {}) {
    const auto baud = static_cast<unsigned>(state.range(0));
    PacedRadioLink link(state, std::move(radio), baud, faults);
    if (!link.Started())
        return;
    RadioSimulator& simulator = link.Simulator();
    if (fillFolder)
        fillFolder(link.Folder());
    ProtocolFloor floor;
    double measured = 0;
    double linkCpu = 0;
    double silence = 0;
    RequestTally reads;
    RequestTally writes;
    for (auto _ : state) {
        simulator.ClearRequests();
        RadioImageHolder image = imageForRun();
        HSCommunicationEvent event(PacedRadioLink::kPort, static_cast<int>(baud));
        const double cpuBefore = ProcessCpuSeconds() - Seconds(simulator.CpuTime());
        const auto start = std::chrono::steady_clock::now();
        if (!event.RunTransferJob(job, image.Image()))
            state.SkipWithError(failure);
        measured = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        linkCpu = ProcessCpuSeconds() - Seconds(simulator.CpuTime()) - cpuBefore;
        state.SetIterationTime(measured);
        const std::vector<RequestRecord> requests = simulator.Requests();
        floor = FloorOf(requests, baud);
        silence = LongestSilence(requests);
        reads = TallyOf(requests, kDataReadCommand);
        writes = TallyOf(requests, kDataWriteCommand);
    }
    state.counters["wire_s"] = floor.wire;
    state.counters["floor_strict_s"] = floor.strict;
    state.counters["floor_s"] = floor.full;
    state.counters["ratio"] = measured / floor.full;
    state.counters["ratio_strict"] = measured / floor.strict;
    // The processor time of HS730's side (the process without the simulated
    // radio's thread) against the wall time of the last run.
    state.counters["cpu_s"] = linkCpu;
    state.counters["cpu_share"] = linkCpu / measured;
    state.counters["longest_silence_s"] = silence;
    state.counters["reads"] = reads.requests;
    state.counters["read_bytes"] = reads.bytes;
    state.counters["writes"] = writes.requests;
    state.counters["write_bytes"] = writes.bytes;
    std::fprintf(stderr, "radiosim: %s\n", RadioSimulator::FormatSummary(simulator.GetSummary()).c_str());
}

// Both rates a paced transfer is measured at, three runs each in seconds of
// the link's own time.
inline void AtBothRatesPaced(benchmark::internal::Benchmark* bench) {
    bench->ArgName("baud")->Arg(460800)->Arg(115200)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);
}
