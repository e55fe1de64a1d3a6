// An Upload (job 24) at 460,800 baud from a simulated radio that refuses
// some types of the Upload's plan to every ask (0: the clean Upload), spread
// over the plan or the smallest of it: a refused type costs its asks, each
// with the protocol's pauses, and saves its data; one that refuses a type
// twice and gives it the third time; and one whose line goes dead or silent
// at the Upload's first identity read, which ends the job (its result code
// is the counter "result").
#include "PacedTransferRun.h"

#include "serial/plans/ReadPlanTable.h"

#include <algorithm>

namespace {

constexpr unsigned kBaud = 460800;

// The types of the default radio's plan that the Upload's checks do not
// read before it (those keep what the checks were given).
std::vector<std::uint16_t> PlanTypesAfterTheChecks() {
    const int channels = RadioIdentity{}.maxChannels;
    std::vector<std::uint16_t> ids;
    for (const DataTypeRow& row : g_DataTypeList) {
        const auto id = static_cast<std::uint16_t>(row.record.id);
        const bool checked = id == 1 || id == 3 || id == 5 || id == 6 || id == 24;
        if (row.record.enabled && !checked && IsInReadPlan(id, channels))
            ids.push_back(id);
    }
    return ids;
}

// Argument 2: 0 spread over the plan, 1 the smallest blocks.
std::vector<std::uint16_t> RefusedTypes(std::size_t count, bool smallest) {
    std::vector<std::uint16_t> plan = PlanTypesAfterTheChecks();
    if (smallest) {
        std::stable_sort(plan.begin(), plan.end(), [](std::uint16_t a, std::uint16_t b) {
            return g_DataTypeList.Find(a)->size < g_DataTypeList.Find(b)->size;
        });
        return std::vector<std::uint16_t>(plan.begin(), plan.begin() + static_cast<std::ptrdiff_t>(count));
    }
    std::vector<std::uint16_t> spread;
    for (std::size_t i = 0; i < count; ++i)
        spread.push_back(plan[i * plan.size() / count]);
    return spread;
}

FaultRule Refusal(std::uint16_t id, unsigned times = FaultRule::kAlways) {
    FaultRule rule;
    rule.kind = FaultKind::Nak;
    rule.command = 0xF3;
    rule.id = id;
    rule.times = times;
    return rule;
}

void BM_Upload_RefusedAlways(benchmark::State& state) {
    std::vector<FaultRule> faults;
    for (std::uint16_t id : RefusedTypes(static_cast<std::size_t>(state.range(1)), state.range(2) != 0))
        faults.push_back(Refusal(id));
    RunPacedTransfer(
        state, SimulatedRadio(), kJobReadRadio, [] { return RadioImageHolder(); }, "the upload failed", {},
        faults);
}
BENCHMARK(BM_Upload_RefusedAlways)
    ->ArgNames({"baud", "types", "smallest"})
    ->Args({kBaud, 0, 0})
    ->Args({kBaud, 10, 0})
    ->Args({kBaud, 40, 0})
    ->Args({kBaud, 80, 0})
    ->Args({kBaud, 40, 1})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(3);

void BM_Upload_OneRefusedTwice(benchmark::State& state) {
    const std::vector<std::uint16_t> plan = PlanTypesAfterTheChecks();
    RunPacedTransfer(state, SimulatedRadio(), kJobReadRadio, [] { return RadioImageHolder(); },
                     "the upload failed", {}, {Refusal(plan[plan.size() / 2], 2)});
}
BENCHMARK(BM_Upload_OneRefusedTwice)
    ->ArgName("baud")
    ->Arg(kBaud)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(3);

// Argument 0: the line goes dead (nothing comes back, not even the echo);
// 1: it stays silent (the cable echoes, the radio answers nothing).
void BM_Upload_LineLostAtIdentity(benchmark::State& state) {
    const bool dead = state.range(0) == 0;
    FaultRule lost;
    lost.kind = dead ? FaultKind::Cut : FaultKind::NoAnswer;
    lost.command = 0xF3;
    lost.id = 1;
    PacedRadioLink link(state, SimulatedRadio(), kBaud, {lost});
    if (!link.Started())
        return;
    for (auto _ : state) {
        RadioImageHolder image;
        HSCommunicationEvent event(PacedRadioLink::kPort, static_cast<int>(kBaud));
        const auto start = std::chrono::steady_clock::now();
        if (event.RunTransferJob(kJobReadRadio, image.Image()))
            state.SkipWithError("the upload succeeded");
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["result"] = link.Record().ShownResult();
}
BENCHMARK(BM_Upload_LineLostAtIdentity)
    ->ArgName("silent")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(2);

} // namespace
