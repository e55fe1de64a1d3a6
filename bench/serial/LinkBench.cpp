// What the link itself costs for a 2,048-byte data-type read over a
// pseudo-terminal whose far end answers at once: the time beyond the pauses
// the protocol prescribes (the 5 ms of the input drain and its 10 ms read
// time-out, the 20 ms before the request). Those pauses are kept, but passed
// by a clock that does not wait for them and left out of the figure; the
// second benchmark runs the same read on the real clock, pauses and all.
#include "platform/sys/devices/Clock.h"
#include "platform/sys/files/ProgramFolder.h"
#include "serial/protocol/HSComCommandRetry.h"

#include "support/PauseFreeClock.h"
#include "support/PtyPair.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <numeric>
#include <thread>

namespace {

constexpr std::uint16_t kLength = 2048;
constexpr int kPort = 7;

Bytes AnswerFrame() {
    Bytes frame{0xF3, static_cast<std::uint8_t>((kLength + 2) >> 8), static_cast<std::uint8_t>(kLength + 2)};
    for (int i = 0; i < kLength; ++i)
        frame.push_back(static_cast<std::uint8_t>(i * 7));
    unsigned sum = std::accumulate(frame.begin(), frame.end(), 0u);
    frame.push_back(static_cast<std::uint8_t>(sum >> 8));
    frame.push_back(static_cast<std::uint8_t>(sum));
    return frame;
}

// The far end: echoes each 11-byte read request and answers it at once.
class InstantRadio {
public:
    explicit InstantRadio(PtyPair& pty) : m_pty(pty), m_answer(AnswerFrame()), m_thread([this] { Run(); }) {}
    ~InstantRadio() {
        m_stop = true;
        m_thread.join();
    }

private:
    void Run() {
        while (!m_stop) {
            Bytes request = m_pty.Read(11, 20);
            if (request.size() < 11)
                continue;
            request.insert(request.end(), m_answer.begin(), m_answer.end());
            m_pty.Write(request);
        }
    }
    PtyPair& m_pty;
    Bytes m_answer;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

struct Link {
    Link() {
        SetModulePathOverride(dir.File("HS730"));
        dir.Write("Ports.ini", "[Ports]\nCOM7=" + pty.SlavePath() + "\n");
    }
    ~Link() { SetModulePathOverride(""); }
    TempDir dir;
    PtyPair pty;
    InstantRadio radio{pty};
};

void ReadOnce(benchmark::State& state, HSComCommandRetry& com, Bytes& block) {
    if (com.DataSpecialRead(0x00C2, 0, kLength, block.data()) != RadioRead::Given || block[1] != 7)
        state.SkipWithError("the read failed");
}

void BM_DataRead2048_LinkTimeBeyondPrescribedPauses(benchmark::State& state) {
    Link link;
    PauseFreeClock clock;
    SetClock(&clock);
    {
        HSComCommandRetry com(kPort, 115200);
        if (!com.OpenAndConfigure())
            state.SkipWithError("no port");
        Bytes block(kLength);
        for (auto _ : state) {
            const std::int64_t start = RealNs();
            const std::int64_t timedOut = clock.timedOutNs;
            ReadOnce(state, com, block);
            const std::int64_t spent = RealNs() - start - (clock.timedOutNs - timedOut);
            state.SetIterationTime(static_cast<double>(spent) / 1e9);
        }
        com.PortClose();
    }
    SetClock(nullptr);
}
BENCHMARK(BM_DataRead2048_LinkTimeBeyondPrescribedPauses)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DataRead2048_RealTimeWithPauses(benchmark::State& state) {
    Link link;
    HSComCommandRetry com(kPort, 115200);
    if (!com.OpenAndConfigure())
        state.SkipWithError("no port");
    Bytes block(kLength);
    for (auto _ : state)
        ReadOnce(state, com, block);
}
BENCHMARK(BM_DataRead2048_RealTimeWithPauses)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
