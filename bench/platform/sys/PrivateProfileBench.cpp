// A fixed-data module is an INI part followed by a long "[Fixed Data]" tail,
// and applying one reads many keys. A key read of a file that has not
// changed is a lookup; the first read after a change reads and parses the
// file once, in time that grows with its size and no faster.
#include "platform/sys/files/PrivateProfile.h"

#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

std::string ModuleText(std::int64_t tailLines, int count) {
    std::string text = "[Info]\r\nModel=KPR-480\r\nCount=" + std::to_string(count) + "\r\n[Fixed Data]\r\n";
    for (std::int64_t i = 0; i < tailLines; ++i)
        text += "00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF\r\n";
    return text;
}

// A file changed within the last seconds is compared byte for byte at every
// read; a module beside the program has been there for longer.
void LetFileSettle() {
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
}

} // namespace

static void BM_ReadKeyFromModule(benchmark::State& state) {
    TempDir dir;
    const std::string file = dir.Write("1.f730", ModuleText(state.range(0), 1));
    LetFileSettle();
    for (auto _ : state)
        benchmark::DoNotOptimize(GetPrivateProfileInt("Info", "Count", 0, file));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadKeyFromModule)->Arg(64)->Arg(512)->Arg(4096)->Complexity();

static void BM_ReadKeyAfterTheModuleChanged(benchmark::State& state) {
    TempDir dir;
    const std::string texts[] = {ModuleText(state.range(0), 1), ModuleText(state.range(0), 2)};
    const std::string file = dir.Write("1.f730", texts[0]);
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dir.Write("1.f730", texts[++turn % 2]);
        state.ResumeTiming();
        benchmark::DoNotOptimize(GetPrivateProfileInt("Info", "Count", 0, file));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadKeyAfterTheModuleChanged)->Arg(64)->Arg(512)->Arg(4096)->Complexity();
