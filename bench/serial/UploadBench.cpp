// A full upload (job 24) from the simulated radio paced at 460,800 and at 115,200 baud.
#include "PacedTransferRun.h"

namespace {

void BM_FullUpload_Paced(benchmark::State& state) {
    RunPacedTransfer(
        state, SimulatedRadio(), kJobReadRadio, [] { return RadioImageHolder(); }, "the upload failed");
}
BENCHMARK(BM_FullUpload_Paced)->Apply(AtBothRatesPaced);

} // namespace
