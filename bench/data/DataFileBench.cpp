// Reading and writing a full .H730 file: every enabled data type with random
// bytes (about 265 KB of blocks, a 750 KB file). Target: each under 20 ms.
// The write includes flushing the file to disk before it replaces the old one.
#include "data/DataBlockParser.h"
#include "data/DataTypeRegistry.h"
#include "data/PlainDataFile.h"
#include "data/RadioImageHolder.h"
#include "data/ScrambledDataFile.h"

#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

namespace {

void FillFullImage(RadioImageHolder& holder) {
    InitDataTypeTable();
    std::mt19937 random(1);
    ResetRadioImage(holder.Image());
    std::memset(holder.Tags()->bytes, 0xFF, TagDataBuffer::kSize);
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        if (std::uint8_t* block = GetDataAddr(id, holder.Image()))
            for (std::uint32_t i = 0; i < row.record.size; ++i)
                block[i] = static_cast<std::uint8_t>(random());
    }
    GetDataAddr(1, holder.Image())[4] = ':';
    std::uint8_t* product = GetDataAddr(3, holder.Image());
    product[0] = 1;
    product[2] = ProductModelCode & 0xFF;
    product[3] = ProductModelCode >> 8;
}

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
