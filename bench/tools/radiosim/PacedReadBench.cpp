// A radio read as HS730's upload does it (the 150-type read plan, one
// request of at most 2,048 bytes per type) from a simulator paced at 460,800
// baud: the time must be at least what the bytes need on the wire. Measured
// twice: with a bare client that sends the next request as soon as the
// answer is in, and through HS730's own link layer with its prescribed
// pauses.
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/files/ProgramFolder.h"
#include "serial/protocol/HSComCommandRetry.h"
#include "tools/radiosim/RawLink.h"
#include "tools/radiosim/link/RadioSimulator.h"

#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr unsigned kBaud = 460800;

bool InReadPlan(unsigned id) {
    const std::pair<unsigned, unsigned> ranges[] = {{0, 11},    {14, 18},   {20, 29},   {31, 33},
                                                    {65, 66},   {68, 101},  {103, 171}, {186, 186},
                                                    {188, 194}, {200, 202}, {204, 206}, {255, 255}};
    for (auto [first, last] : ranges)
        if (id >= first && id <= last)
            return true;
    return false;
}

// The enabled types of the read plan, with their sizes.
std::vector<std::pair<std::uint16_t, std::uint16_t>> ReadPlan() {
    std::vector<std::pair<std::uint16_t, std::uint16_t>> plan;
    for (const DataTypeRow& row : g_DataTypeList)
        if (InReadPlan(row.record.id) && row.record.enabled)
            plan.emplace_back(row.record.id, row.record.size);
    return plan;
}

std::unique_ptr<RadioSimulator> PacedSimulator() {
    SimulatorOptions options;
    options.inCloneMode = true;
    options.pace = true;
    options.baud = kBaud;
    auto simulator = std::make_unique<RadioSimulator>(SimulatedRadio(), options);
    std::string error;
    if (!simulator->Start(error))
        return nullptr;
    return simulator;
}

void Report(benchmark::State& state, const RadioSimulator& simulator, std::uint64_t bytesOnWire) {
    const RadioSimulator::Summary summary = simulator.GetSummary();
    state.counters["data_bytes"] = static_cast<double>(summary.bytesRead);
    state.counters["wire_s"] = static_cast<double>(bytesOnWire) * 10.0 / kBaud;
    std::fprintf(stderr, "radiosim: %s\n", RadioSimulator::FormatSummary(summary).c_str());
}

void BM_PacedReadPlanRawClient(benchmark::State& state) {
    const auto plan = ReadPlan();
    for (auto _ : state) {
        auto simulator = PacedSimulator();
        RawLink link(simulator->PortPath());
        std::uint64_t wire = 0;
        for (auto [id, size] : plan) {
            const auto answer = link.Transact(RawLink::ReadRequest(id, 0, size), size + 5u);
            if (answer.answer.size() != size + 5u)
                state.SkipWithError("short answer");
            wire += 11 + size + 5;
        }
        state.PauseTiming();
        Report(state, *simulator, wire);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PacedReadPlanRawClient)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_PacedReadPlanThroughTheLink(benchmark::State& state) {
    const auto plan = ReadPlan();
    TempDir dir;
    for (auto _ : state) {
        auto simulator = PacedSimulator();
        SetModulePathOverride(dir.File("HS730"));
        dir.Write("Ports.ini", "[Ports]\nCOM7=" + simulator->PortPath() + "\n");
        HSComCommandRetry com(7, kBaud);
        com.OpenAndConfigure();
        std::vector<std::uint8_t> buffer(2048);
        std::uint64_t wire = 0;
        for (auto [id, size] : plan) {
            if (com.DataSpecialRead_Retry(id, 0, size, buffer.data()) != RadioRead::Given)
                state.SkipWithError("read failed");
            wire += 11 + size + 5;
        }
        state.PauseTiming();
        Report(state, *simulator, wire);
        SetModulePathOverride("");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PacedReadPlanThroughTheLink)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
