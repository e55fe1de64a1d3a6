// Reading and writing a full .H730 file: every enabled data type with random
// bytes (about 265 KB of blocks, a 750 KB file). Target: each under 20 ms.
// The write includes flushing the file to disk before it replaces the old one.
#include "data/files/DataBlockParser.h"
#include "data/files/PlainDataFile.h"
#include "data/files/ScrambledDataFile.h"
#include "data/image/RadioImageHolder.h"
#include "data/types/DataTypeRegistry.h"

#include "bench/data/FullImage.h"

#include "support/TempDir.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WriteScrambledDataFile(benchmark::State& state) {
    TempDir dir;
    RadioImageHolder holder;
    FillFullImage(holder);
    const std::string path = dir.File("full.H730");
    for (auto _ : state)
        if (WriteScrambledDataFile(path, holder.Image(), 1) != 1)
            state.SkipWithError("write failed");
}
BENCHMARK(BM_WriteScrambledDataFile)->Unit(benchmark::kMillisecond);

void BM_ReadScrambledDataFile(benchmark::State& state) {
    TempDir dir;
    RadioImageHolder holder, read;
    FillFullImage(holder);
    const std::string path = dir.File("full.H730");
    WriteScrambledDataFile(path, holder.Image(), 1);
    for (auto _ : state)
        if (ReadScrambledDataFile(path, read.Image()) != 1)
            state.SkipWithError("read failed");
}
BENCHMARK(BM_ReadScrambledDataFile)->Unit(benchmark::kMillisecond);

void BM_WritePlainDataFile(benchmark::State& state) {
    TempDir dir;
    RadioImageHolder holder;
    FillFullImage(holder);
    const std::string path = dir.File("full.k482");
    for (auto _ : state)
        if (WritePlainDataFile(path, holder.Image()) != 1)
            state.SkipWithError("write failed");
}
BENCHMARK(BM_WritePlainDataFile)->Unit(benchmark::kMillisecond);

void BM_ReadPlainDataFile(benchmark::State& state) {
    TempDir dir;
    RadioImageHolder holder, read;
    FillFullImage(holder);
    const std::string path = dir.File("full.k482");
    WritePlainDataFile(path, holder.Image());
    for (auto _ : state)
        if (ReadPlainDataFile(path, read.Image()) != 1)
            state.SkipWithError("read failed");
}
BENCHMARK(BM_ReadPlainDataFile)->Unit(benchmark::kMillisecond);

} // namespace
