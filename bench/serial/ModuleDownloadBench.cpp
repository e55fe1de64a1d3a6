// A full download (job 25) to the simulated radio paced at 460,800 baud,
// with fixed-data modules in the program's Modules folder (each case on its
// own: --benchmark_filter).
// - One module whose entries are all conditional: 1,000, 4,000, 12,000 and
//   65,535 (the most a module has) of them, each deciding one byte of the
//   hardware block, and the two larger ones again with every fourth entry
//   on tag type 108 or 110 instead, whose blocks lie beside the image. The
//   module is applied between the last read and the first write, so what it
//   costs shows as the longest silence the radio hears. Targets: the
//   module's entries read once per download, the download with 12,000
//   entries within a second of the one with 1,000, the processor time linear
//   in the entries whatever types they write (tag entries cost no more than
//   the others), and no silence longer than a second (the protocol's own
//   longest pause is the 500 ms before an identity read).
// - None, one and four modules of 120 MB each, two entries and their block
//   followed by comment lines: the peak resident memory of the download.
//   Target: with four modules within 50 MB of the peak with one, as a write
//   keeps the modules' entries and reads each module's blocks only where
//   it applies them.
#include "PacedTransferRun.h"

#include "data/types/DataTypeRegistry.h"
#include "platform/sys/core/TextUtil.h"

#include "bench/LargeModuleFile.h"
#include "bench/PeakResidentMemory.h"

#include <filesystem>

namespace {

constexpr std::uint16_t kHardware = 0x50;

std::string BlockText(std::uint16_t id) {
    _address_t info{};
    GetDataTypeInfo(id, &info, 1);
    return CountingBlockText(info.key, id, info.size);
}

std::string HardwareBlockText() {
    return BlockText(kHardware);
}

void BM_DownloadWithConditionalModuleEntries(benchmark::State& state) {
    const auto entries = static_cast<int>(state.range(1));
    const bool tagQuarter = state.range(2) != 0;
    RadioIdentity uhf;
    uhf.bandType = 4; // with frequency type 0 and product type 0: an alignment template exists
    SimulatedRadio radio(uhf);
    RadioImageHolder document;
    CopyRadioImage(document.Image(), radio.Image());
    RunPacedTransfer(
        state, std::move(radio), kJobWriteRadio, [&] { return RadioImageHolder(document); },
        "the download failed",
        [&](const TempDir& dir) {
            std::filesystem::create_directory(dir.File("Modules"));
            dir.Write("Modules/xxx7.f482", ConditionalModuleIni("*", entries, kHardware, tagQuarter) +
                                               "[Fixed Data]\r\n" + HardwareBlockText() +
                                               BlockText(kFixedTagsId) + BlockText(kCustomTagsId));
        });
    state.counters["entries"] = entries;
}
BENCHMARK(BM_DownloadWithConditionalModuleEntries)
    ->ArgNames({"baud", "entries", "tag_quarter"})
    ->Args({460800, 1000, 0})
    ->Args({460800, 4000, 0})
    ->Args({460800, 12000, 0})
    ->Args({460800, 12000, 1})
    ->Args({460800, 65535, 0})
    ->Args({460800, 65535, 1})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

constexpr std::size_t kLargeModuleBytes = 120'000'000;

void BM_DownloadWithLargeModules(benchmark::State& state) {
    const auto modules = static_cast<int>(state.range(1));
    RadioIdentity uhf;
    uhf.bandType = 4;
    SimulatedRadio radio(uhf);
    RadioImageHolder document;
    CopyRadioImage(document.Image(), radio.Image());
    bool written = true;
    RunPacedTransfer(
        state, std::move(radio), kJobWriteRadio,
        [&] {
            ResetPeakResidentMemory();
            return RadioImageHolder(document);
        },
        "the download failed",
        [&](const TempDir& dir) {
            std::filesystem::create_directory(dir.File("Modules"));
            const std::string ini = TwoEntryModuleIni("*", kHardware);
            for (int n = 0; n < modules; ++n)
                written = WriteLargeModuleFile(dir.File(FormatString("Modules/xxx%d.f482", 7 + n)), ini,
                                               HardwareBlockText(), kLargeModuleBytes) &&
                          written;
        });
    if (!written)
        state.SkipWithError("the modules could not be written");
    state.counters["modules"] = modules;
    state.counters["module_MB"] = static_cast<double>(kLargeModuleBytes) / 1e6;
    state.counters["peak_rss_MB"] = PeakResidentMb();
}
BENCHMARK(BM_DownloadWithLargeModules)
    ->ArgNames({"baud", "modules"})
    ->Args({460800, 0})
    ->Args({460800, 1})
    ->Args({460800, 4})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
