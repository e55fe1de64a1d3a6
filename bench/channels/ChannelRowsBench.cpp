// The row model's share of a channel grid refresh: building the rows for
// 1,024 channels and computing all 61 cell texts of every row, on an image
// of mixed analogue and digital channels. The grid pane's full rebuild
// (target: under 50 ms) adds the grid's own work to this.
#include "channels/cells/ChannelColumnTable.h"
#include "channels/options/ChannelGridOptionTables.h"
#include "channels/rows/ChannelGridCells.h"
#include "channels/rows/ChannelRowSet.h"
#include "data/fields/settings/ChannelRecordFields.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioImageHolder.h"

#include <benchmark/benchmark.h>

namespace {

void PrepareImage(RadioDataImage* image) {
    SetRadioInfoMaxCh(image, 1024);
    SetRadioInfoMinFrequency(image, 1360);
    SetRadioInfoMaxFrequency(image, 1740);
    SetRadioInfoBandType(image, 2);
    for (std::uint32_t channel = 0; channel < 1024; ++channel) {
        const std::uint32_t analog = channel % 2;
        WriteStoredField(kField_ChannelDigAna, image->bytes, analog, channel);
        WriteStoredField(kField_ChannelDigAnaBit1, image->bytes, analog, channel);
        WriteStoredField(kField_ChannelRxFrequency, image->bytes, 146000000 + 12500 * channel, channel);
        WriteStoredField(kField_ChannelTxFrequency, image->bytes, 146600000 + 12500 * channel, channel);
        WriteStoredField(kField_ChannelSubAudioDecType, image->bytes, channel % 3, channel);
        WriteStoredField(kField_ChannelSubAudioDec, image->bytes, 670, channel);
    }
}

void BM_AllCellTextsOf1024Channels(benchmark::State& state) {
    RadioImageHolder holder;
    PrepareImage(holder.Image());
    FillChannelGridWidthOptions(holder.Image());
    for (auto _ : state) {
        auto set = BuildChannelRows(1024, holder.Image(), nullptr, 0);
        SetColumnTablesFromDescs(*set, ChannelColumnTable());
        std::size_t length = 0;
        for (int row = 0; row < set->count; ++row) {
            UnknownValueCells().clear();
            for (int column = 0; column < kChannelGridColumns; ++column)
                length += GetChannelCellText(column, *set, row).size();
        }
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_AllCellTextsOf1024Channels)->Unit(benchmark::kMillisecond);

} // namespace
