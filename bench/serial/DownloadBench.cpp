// A full download (job 25) of a whole radio's image (every channel block and
// text message) to the simulated radio paced at 460,800 and at 115,200 baud,
// and of a document of 100 channels to a radio of 1,024, which reads back
// only the blocks the write shares with the radio's channels beyond them.
#include "PacedTransferRun.h"

namespace {

void BM_FullDownload_Paced(benchmark::State& state) {
    SimulatedRadio radio;
    RadioImageHolder document;
    CopyRadioImage(document.Image(), radio.Image());
    RunPacedTransfer(
        state, std::move(radio), kJobWriteRadio, [&] { return RadioImageHolder(document); },
        "the download failed");
}
BENCHMARK(BM_FullDownload_Paced)->Apply(AtBothRatesPaced);

void BM_HundredChannelsToALargerRadio_Paced(benchmark::State& state) {
    RadioIdentity hundred;
    hundred.maxChannels = 100;
    const SimulatedRadio sample(hundred);
    RadioImageHolder document;
    CopyRadioImage(document.Image(), sample.Image());
    RunPacedTransfer(
        state, SimulatedRadio{}, kJobWriteRadio, [&] { return RadioImageHolder(document); },
        "the download failed");
}
BENCHMARK(BM_HundredChannelsToALargerRadio_Paced)->Apply(AtBothRatesPaced);

} // namespace
