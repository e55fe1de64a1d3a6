// A fixed-data file as large as its cap allows, of nothing but empty lines
// (LF alone, the most lines a size can hold) around its few keys and its
// marker, converted to the other form as the document's command does it:
// its blocks read, then its INI part, then the new file written. What it
// costs must not grow with the empty lines. Targets: under 0.5 s and under
// 20 MB of peak resident memory (each case on its own: --benchmark_filter).
#include "data/files/FileSizeLimits.h"
#include "data/files/FixedDataFile.h"
#include "data/image/RadioImageHolder.h"

#include "bench/PeakResidentMemory.h"

#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

// Half the empty lines in the INI part, the rest in the blocks.
std::string WriteBlankFixedDataFile(const TempDir& dir, const std::string& name, std::size_t size) {
    const std::string keys = "[OVERWRITE]\nENTRY_NUM=0\n";
    const std::string marker = std::string(kFixedDataMarker) + "\n";
    const std::size_t blankLines = size - keys.size() - marker.size();
    const std::string path = dir.File(name);
    std::ofstream out(path, std::ios::binary);
    out << keys;
    for (std::size_t i = 0; i < blankLines / 2; ++i)
        out << '\n';
    out << marker;
    for (std::size_t i = 0; i < blankLines - blankLines / 2; ++i)
        out << '\n';
    return path;
}

void BM_ConvertABlankFixedDataFileAtItsCap(benchmark::State& state) {
    TempDir dir;
    const std::string source = WriteBlankFixedDataFile(dir, "blank.f482", kFixedDataFileMaxBytes);
    RadioImageHolder image;
    double peakMb = 0;
    for (auto _ : state) {
        ResetPeakResidentMemory();
        if (ReadPlainFixedDataFile(source, image.Image()) != 1 ||
            ConvertFixedDataToScrambled(source, dir.File("blank.f730"), image.Image()) != 1)
            state.SkipWithError("conversion failed");
        peakMb = PeakResidentMb();
    }
    state.counters["file_MB"] = static_cast<double>(kFixedDataFileMaxBytes) / 1e6;
    state.counters["peak_rss_MB"] = peakMb;
}
BENCHMARK(BM_ConvertABlankFixedDataFileAtItsCap)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
