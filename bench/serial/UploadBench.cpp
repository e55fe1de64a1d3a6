// A full upload (job 24) from the simulated radio paced at 460,800 baud.
#include "PacedTransferRun.h"

namespace {

void BM_FullUpload_Paced460800(benchmark::State& state) {
    RunPacedTransfer(
        state, SimulatedRadio(), kJobReadRadio, [] { return RadioImageHolder(); }, "the upload failed");
}
BENCHMARK(BM_FullUpload_Paced460800)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

} // namespace
