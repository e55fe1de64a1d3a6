// The per-channel tuning values of all 1,024 channels, recomputed from the
// 16 tuning points as a model conversion or a write of the old flash layout
// does. Target: under 5 ms.
#include "alignment/points/ChannelTuningCalculation.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/image/RadioImageHolder.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr std::size_t kPointRows = 44608; // 24-byte rows of flash block 79

// Points from 400 to 475 MHz with rising values; channels spread over the
// band with every bandwidth and sub-audio type.
void FillTuningImage(RadioDataImage* image) {
    std::memset(image->bytes, 0xFF, RadioDataImage::kSize);
    for (int i = 0; i < 16; ++i) {
        std::uint8_t* row = image->bytes + kPointRows + 24 * static_cast<std::size_t>(i);
        const int units = 4000 + 50 * i;
        row[0] = static_cast<std::uint8_t>(units);
        row[1] = static_cast<std::uint8_t>(units >> 8);
        for (int at = 2; at < 22; ++at)
            row[at] = static_cast<std::uint8_t>(10 + 12 * i + at);
    }
    for (std::uint32_t n = 0; n < 1024; ++n) {
        const std::uint32_t hz = 395'000'000 + n * 80'000;
        WriteStoredField(kField_ChannelTxFrequency, image->bytes, hz, n);
        WriteStoredField(kField_ChannelRxFrequency, image->bytes, hz + 5'000'000, n);
        WriteStoredField(kField_ChannelWn, image->bytes, n % 4, n);
        WriteStoredField(kField_ChannelSubAudioEncType, image->bytes, n % 3, n);
    }
}

void BM_RecomputeChannelTuning(benchmark::State& state) {
    RadioImageHolder holder;
    FillTuningImage(holder.Image());
    for (auto _ : state)
        benchmark::DoNotOptimize(RecomputeChannelTuning(holder.Image()));
}
BENCHMARK(BM_RecomputeChannelTuning)->Unit(benchmark::kMillisecond);

} // namespace
