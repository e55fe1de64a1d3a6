// The fast-forward clock against the simulated radio on a pseudo-terminal:
// a wait moves the clock by the radio's own time as the radio scheduled it
// (a delayed answer, its cable's delay, its switching on), never by the
// time a loaded machine keeps either thread from running, so what an
// exchange comes to, and how long it takes on the clock, is the same with
// every core busy as on an idle machine.
#include "platform/sys/files/ProgramFolder.h"
#include "serial/protocol/HSComCommandRetry.h"
#include "tools/radiosim/link/RadioSimulator.h"

#include "RadioAtPort.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Threads that keep every core busy, twice over, for as long as they live.
class BusyCores {
public:
    BusyCores() {
        const unsigned count = 2 * std::max(1u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < count; ++i)
            m_threads.emplace_back([this] {
                while (!m_stop.load(std::memory_order_relaxed)) {
                }
            });
    }
    ~BusyCores() {
        m_stop = true;
        for (std::thread& thread : m_threads)
            thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_threads;
};

class FastForwardClockTest : public ::testing::Test {
protected:
    static constexpr int kPort = 7;

    void Start(const SimulatorOptions& options) {
        SetModulePathOverride(dir.File("HS730"));
        ASSERT_NO_FATAL_FAILURE(StartRadioAtPort(simulator, SimulatedRadio(), options, dir, clock));
        com = std::make_unique<HSComCommandRetry>(kPort, 115200);
    }
    void TearDown() override {
        com.reset();
        if (simulator)
            simulator->Stop();
        SetClock(nullptr);
        SetModulePathOverride("");
    }
    // What a read came to, and how long it took on the clock.
    struct Outcome {
        RadioRead result;
        std::uint32_t ms;
        bool operator==(const Outcome&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
            return out << RadioReadName(outcome.result) << " after " << outcome.ms << " ms";
        }
    };

    TempDir dir;
    FastForwardClock clock;
    std::unique_ptr<RadioSimulator> simulator;
    std::unique_ptr<HSComCommandRetry> com;
};

// A read whose answer the radio delays, over a cable that delays every
// byte, and a read it answers too late for the link's budget, on a radio
// that switches on a while after the program starts to listen for it: each
// comes to the same, at the same time on the clock, five times over with
// every core busy. (A radio switched on before the program listens has its
// "P" cleared away with whatever came before, on any clock: the machine may
// run the program that late.)
TEST_F(FastForwardClockTest, AnExchangeComesToTheSameOnTheClockWithEveryCoreBusy) {
    SimulatorOptions options;
    options.latencyMs = 15;
    options.powerOnAfterMs = 500;
    options.powerOnWhenListened = true;
    for (const char* spec : {"slow:cmd=F3:id=3:ms=60", "slow:cmd=F3:id=4:ms=2000"}) {
        FaultRule rule;
        std::string error;
        ASSERT_TRUE(FaultRule::Parse(spec, rule, error)) << error;
        options.faults.push_back(rule);
    }
    ASSERT_NO_FATAL_FAILURE(Start(options));
    const auto read = [&](std::uint16_t id, std::uint16_t length) {
        Bytes data(length);
        const std::uint32_t start = timeGetTime();
        const RadioRead result = com->DataSpecialRead(id, 0, length, data.data());
        return Outcome{result, timeGetTime() - start};
    };
    const auto exchanges = [&] {
        EXPECT_TRUE(com->OpenAndConfigure());
        EXPECT_TRUE(com->WaitRadioPowerOn(HSComCommand::kCloneMode, 5000)) << "the radio switched on";
        std::vector<Outcome> outcomes = {read(3, 64), read(4, 32)};
        com->PortClose();
        return outcomes;
    };
    const std::vector<Outcome> idle = exchanges();
    ASSERT_EQ(idle.size(), 2u);
    EXPECT_EQ(idle[0].result, RadioRead::Given);
    EXPECT_EQ(idle[1].result, RadioRead::Failed) << "too late for the read's budget";

    BusyCores busy;
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(exchanges(), idle);
    }
}

} // namespace
