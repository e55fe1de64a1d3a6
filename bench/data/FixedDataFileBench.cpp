// Fixed-data files as large as their cap allows, converted to the other form
// as the document's command does it: the blocks read, then the INI part,
// then the new file written (each case on its own: --benchmark_filter).
// - Nothing but empty lines (LF alone, the most lines a size can hold)
//   around a few keys and the marker: the memory the conversion takes must
//   not grow with the empty lines, its time no more than the file. Targets:
//   under 20 MB of peak resident memory, and no more than 70 ms a MB of the
//   file (under 10 s at the cap of some 139 MB).
// - 54,000 entries of nine keys each, some 7.1 MB: what the conversion costs
//   grows with the entries, no more than the file does. Targets: under 1 s
//   of processor time and a peak resident memory under four times the
//   file's size.
#include "data/files/FileSizeLimits.h"
#include "data/files/FixedDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/TextUtil.h"

#include "bench/LargeModuleFile.h"
#include "bench/PeakResidentMemory.h"

#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <filesystem>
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

// A block of the type as the plain form writes it.
std::string PlainBlockText(std::uint16_t id) {
    _address_t info{};
    GetDataTypeInfo(id, &info, 1);
    return CountingBlockText(info.key, id, info.size);
}

// Every entry a conditional copy entry with all nine keys.
std::string WriteManyEntriesFixedDataFile(const TempDir& dir, const std::string& name, int entries) {
    const std::string path = dir.File(name);
    std::ofstream out(path, std::ios::binary);
    out << "[OVERWRITE]\r\nENTRY_NUM=" << entries << "\r\nPRD_NAME=*\r\n";
    for (int n = 1; n <= entries; ++n) {
        out << FormatString("[ENTRY%d]\r\nDTID=50\r\nOFFSET=%X\r\nSIZE=2\r\nCHECK_DTID=50\r\n"
                            "CHECK_OFFSET=0\r\nCHECK_SIZE=2\r\nCHECK_DATA=12*\r\nCOPY_DTID=51\r\n"
                            "COPY_OFFSET=8\r\n",
                            n, n % 254);
    }
    out << kFixedDataMarker << "\r\n" << PlainBlockText(0x50) << PlainBlockText(0x51);
    return path;
}

void ConvertToScrambled(benchmark::State& state, const TempDir& dir, const std::string& source) {
    RadioImageHolder image;
    double peakMb = 0;
    for (auto _ : state) {
        ResetPeakResidentMemory();
        if (ReadPlainFixedDataFile(source, image.Image()) != 1 ||
            ConvertFixedDataToScrambled(source, dir.File("converted.f730"), image.Image()) != 1)
            state.SkipWithError("conversion failed");
        peakMb = PeakResidentMb();
    }
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(source)) / 1e6;
    state.counters["peak_rss_MB"] = peakMb;
}

void BM_ConvertABlankFixedDataFileAtItsCap(benchmark::State& state) {
    TempDir dir;
    ConvertToScrambled(state, dir, WriteBlankFixedDataFile(dir, "blank.f482", kFixedDataFileMaxBytes));
}
BENCHMARK(BM_ConvertABlankFixedDataFileAtItsCap)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ConvertAFixedDataFileOfManyEntries(benchmark::State& state) {
    TempDir dir;
    const std::string source = WriteManyEntriesFixedDataFile(dir, "entries.f482", 54000);
    if (std::filesystem::file_size(source) > kFixedDataFileMaxBytes) {
        state.SkipWithError("the file is larger than its cap");
        return;
    }
    ConvertToScrambled(state, dir, source);
}
BENCHMARK(BM_ConvertAFixedDataFileOfManyEntries)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
