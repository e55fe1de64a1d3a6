// The fixed-data module steps of an interactive write, as the write sequence
// runs them after the firmware: the modules chosen, the radio's blocks read
// back (copied here from a radio image, as the link would), the modules
// applied and the blocks to write restored.
// - None, one and four modules of 120 MB each, two entries (the conditional
//   one decides the type) and their block followed by comment lines: the
//   peak resident memory of the steps. Target: with four modules within
//   50 MB of the peak with one, as a write keeps the modules' entries and
//   reads each module's blocks only where it applies them.
// - One module of 12,000 and one of 65,535 conditional entries of one byte,
//   each also with every fourth entry on tag type 108 or 110: the time of
//   the steps. Target: linear in the entries, whatever types they write.
#include "platform/sys/core/TextUtil.h"
#include "writer/files/WriterDataTypes.h"
#include "writer/link/WriterHelpers.h"
#include "writer/modules/FixedDataModules.h"

#include "bench/LargeModuleFile.h"
#include "bench/PeakResidentMemory.h"

#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

constexpr std::size_t kLargeModuleBytes = 120'000'000;
constexpr std::uint16_t kHardware = 0x50;

// A radio that takes fixed data: band 0, product type 2, sub-kind 2, named
// QX1234, module number 2.
zu7::CADJFileInfo ModuleRadio() {
    zu7::CADJFileInfo radio;
    std::uint8_t* info = radio.GetDataAddr(5);
    info[0] = 0;
    info[3] = 2;
    info[4] = 2;
    std::memcpy(radio.GetDataAddr(3) + 16, "QX1234", 6);
    std::uint8_t* pc = radio.GetDataAddr(6);
    pc[9] = 2;
    pc[10] = 0;
    pc[11] = 0;
    return radio;
}

std::string BlockText(std::uint16_t id) {
    return CountingBlockText("FROM_BLOCK", id, zu7::CADJFileInfo::BlockSize(id));
}

std::string HardwareBlockText() {
    return BlockText(kHardware);
}

bool Has(const std::vector<std::uint16_t>& ids, std::uint16_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The blocks the lists name, as the radio gives them.
void ReadBack(zu7::WriteJob& job, const zu7::CADJFileInfo& radio) {
    for (int block = 3; block < zu7::GetDataBlockCount(0); ++block) {
        const auto id = static_cast<std::uint16_t>(block);
        if (!((Has(job.writeIds, id) && !Has(job.wholeBlockIds, id)) || Has(job.checkIds, id)) ||
            radio.GetDataAddr(id) == nullptr)
            continue;
        std::memcpy(job.readBackImage.GetDataAddr(id), radio.GetDataAddr(id),
                    zu7::CADJFileInfo::BlockSize(id));
        job.readIds.push_back(id);
    }
}

// The steps of one write over the Modules folder of dir; false when no
// module was chosen or the hardware block's byte 0x21 is not the module's.
bool RunModuleSteps(const TempDir& dir, const zu7::CADJFileInfo& radio) {
    zu7::FixedDataModules steps;
    zu7::WriteJob job;
    for (std::uint16_t id : {3, 4, 5})
        std::memcpy(job.readBackImage.GetDataAddr(id), radio.GetDataAddr(id),
                    zu7::CADJFileInfo::BlockSize(id));
    if (!steps.ApplyFixedDataModules(dir.Path(), job))
        return false;
    ReadBack(job, radio);
    steps.ApplyFixedDataFile(job);
    steps.RestorePreservedBlocks(job);
    return job.writeImage.GetDataAddr(kHardware)[0x21] == 0x21;
}

void BM_ModuleStepsWithLargeModules(benchmark::State& state) {
    const auto modules = static_cast<int>(state.range(0));
    zu7::InitDataTypeTable(0);
    TempDir dir;
    std::filesystem::create_directory(dir.File("Modules"));
    const std::string ini = TwoEntryModuleIni("QX*", kHardware);
    for (int n = 0; n < modules; ++n) {
        if (!WriteLargeModuleFile(dir.File(FormatString("Modules/mxcx%d.f482", 3 + n)), ini,
                                  HardwareBlockText(), kLargeModuleBytes)) {
            state.SkipWithError("the modules could not be written");
            return;
        }
    }
    const zu7::CADJFileInfo radio = ModuleRadio();
    double peakMb = 0;
    for (auto _ : state) {
        ResetPeakResidentMemory();
        if (RunModuleSteps(dir, radio) != (modules > 0))
            state.SkipWithError("the modules were not applied");
        peakMb = PeakResidentMb();
    }
    state.counters["modules"] = modules;
    state.counters["module_MB"] = static_cast<double>(kLargeModuleBytes) / 1e6;
    state.counters["peak_rss_MB"] = peakMb;
}
BENCHMARK(BM_ModuleStepsWithLargeModules)
    ->ArgNames({"modules"})
    ->Arg(0)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

void BM_ModuleStepsWithConditionalEntries(benchmark::State& state) {
    const auto entries = static_cast<int>(state.range(0));
    const bool tagQuarter = state.range(1) != 0;
    zu7::InitDataTypeTable(0);
    TempDir dir;
    std::filesystem::create_directory(dir.File("Modules"));
    dir.Write("Modules/mxcx3.f482", ConditionalModuleIni("QX*", entries, kHardware, tagQuarter) +
                                        "[Fixed Data]\r\n" + HardwareBlockText() + BlockText(kFixedTagsId) +
                                        BlockText(kCustomTagsId));
    const zu7::CADJFileInfo radio = ModuleRadio();
    for (auto _ : state) {
        if (!RunModuleSteps(dir, radio))
            state.SkipWithError("the module was not applied");
    }
    state.counters["entries"] = entries;
}
BENCHMARK(BM_ModuleStepsWithConditionalEntries)
    ->ArgNames({"entries", "tag_quarter"})
    ->Args({12000, 0})
    ->Args({12000, 1})
    ->Args({65535, 0})
    ->Args({65535, 1})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
