// ZU7 loading a firmware container as large as its cap allows, as a write
// prepares its targets: once of the shortest records there are (one data
// byte each), once of two-character lines that no section takes between the
// information block and the sections. What it costs must not grow with the
// number of lines beyond the image it gives. Targets: under 2 s and under
// 64 MB of peak resident memory, the image of at most 16 MiB included (each
// case on its own: --benchmark_filter).
#include "data/files/FileSizeLimits.h"
#include "writer/dialog/WriterResults.h"
#include "writer/write/WritePreparation.h"

#include "bench/PeakResidentMemory.h"

#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

constexpr const char* kInformation = "[FirmData]\nCPU Ver 1.05.00.00, DSP Ver 1.06.00.00\n";
constexpr const char* kShortestRecord = ":03FE000001\n"; // the byte 0x01

// The information block and head, filler lines up to the cap, then the tail.
std::string WriteContainer(const TempDir& dir, const std::string& head, const std::string& filler,
                           const std::string& tail) {
    const std::string path = dir.File("KPR-480_V0105_0106.zu7");
    std::ofstream out(path, std::ios::binary);
    const std::string start = kInformation + head;
    out << start;
    for (std::size_t left = kContainerMaxBytes - start.size() - tail.size(); left >= filler.size();
         left -= filler.size())
        out << filler;
    out << tail;
    return path;
}

void LoadContainer(benchmark::State& state, const std::string& path) {
    double peakMb = 0;
    std::size_t cpuBytes = 0;
    for (auto _ : state) {
        zu7::WriteJob job;
        bool cpu = false, dsp = false;
        ResetPeakResidentMemory();
        if (zu7::LoadContainerTargets(path, job, cpu, dsp) != zu7::kResultOk || !cpu || !dsp)
            state.SkipWithError("the container did not load");
        peakMb = PeakResidentMb();
        cpuBytes = job.targets[zu7::kCpuTarget].bytes.size();
    }
    state.counters["file_MB"] = static_cast<double>(kContainerMaxBytes) / 1e6;
    state.counters["cpu_image_MB"] = static_cast<double>(cpuBytes) / 1e6;
    state.counters["peak_rss_MB"] = peakMb;
}

void BM_LoadAContainerOfShortestRecordsAtItsCap(benchmark::State& state) {
    TempDir dir;
    const std::string dsp = std::string("\n[DSP Data]\n") + kShortestRecord;
    LoadContainer(state, WriteContainer(dir, "[CPU Data]\n", kShortestRecord, dsp));
}
BENCHMARK(BM_LoadAContainerOfShortestRecordsAtItsCap)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LoadAContainerOfShortLinesAtItsCap(benchmark::State& state) {
    TempDir dir;
    const std::string sections =
        std::string("[CPU Data]\n") + kShortestRecord + "[DSP Data]\n" + kShortestRecord;
    LoadContainer(state, WriteContainer(dir, "", "x\n", sections));
}
BENCHMARK(BM_LoadAContainerOfShortLinesAtItsCap)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
