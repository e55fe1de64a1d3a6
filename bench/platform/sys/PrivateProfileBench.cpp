// A fixed-data module is an INI part followed by a long "[Fixed Data]" tail,
// and applying one reads many keys; this measures one key read from such a file.
#include "platform/sys/files/PrivateProfile.h"

#include "support/TempDir.h"

#include <benchmark/benchmark.h>

static void BM_ReadKeyFromModule(benchmark::State& state) {
    TempDir dir;
    std::string text = "[Info]\r\nModel=KPR-480\r\nCount=1\r\n[Fixed Data]\r\n";
    for (int i = 0; i < state.range(0); ++i)
        text += "00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF\r\n";
    std::string file = dir.Write("1.f730", text);
    for (auto _ : state)
        benchmark::DoNotOptimize(GetPrivateProfileInt("Info", "Count", 0, file));
}
BENCHMARK(BM_ReadKeyFromModule)->Arg(64)->Arg(4096);
