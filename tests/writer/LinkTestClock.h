#pragma once
// The clock of the writer's link tests: real time for what the simulated
// radio does, none for the writer's own pauses and time-outs. Sleeps and
// busy waits pass at once. A wait for the port looks for real only briefly
// and lets the rest of its time pass at once, except while an answer is on
// its way (after a write, or after bytes came): then the whole wait is real,
// as it would be with a radio on the cable. A shorter real look let a busy
// machine turn a late echo into a failed send. Times on this clock are exact
// to the microsecond.
#include "platform/sys/devices/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>

class LinkTestClock : public Clock {
public:
    static constexpr std::uint32_t kGlanceMs = 2;

    std::uint32_t TickMs() override { return static_cast<std::uint32_t>(Microseconds() / 1000); }
    std::int64_t Counter() override { return Microseconds(); }
    std::int64_t CounterFrequency() override { return 1'000'000; }
    void Sleep(std::uint32_t ms) override { m_skipped += ms * 1000LL; }
    void Spin() override { m_skipped += 1000; }
    bool WaitForFd(int fd, short events, std::uint32_t ms) override {
        const std::int64_t start = Real();
        const std::uint32_t look = m_answerDue.exchange(false) ? ms : std::min(ms, kGlanceMs);
        if (PollFd(fd, events, static_cast<int>(look))) {
            m_answerDue = true;
            return true;
        }
        m_skipped += std::max<std::int64_t>(0, ms * 1000LL - (Real() - start));
        return false;
    }
    // The writer sent something: the next wait may be for its answer.
    void BytesSent() override { m_answerDue = true; }

private:
    static std::int64_t Real() {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    std::int64_t Microseconds() const { return Real() - m_start + m_skipped.load(); }

    const std::int64_t m_start = Real() - 1'000'000;
    std::atomic<std::int64_t> m_skipped{0};
    std::atomic<bool> m_answerDue{false};
};
