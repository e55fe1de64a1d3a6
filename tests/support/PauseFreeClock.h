#pragma once
// A clock for measuring what link code itself costs: real time, except that
// busy-wait turns and sleeps move it on at once instead of waiting, so the
// pauses a protocol prescribes take no time. Waits for the device are real;
// those that end in a time-out are added up so a figure can leave them out.
#include "platform/sys/devices/Clock.h"

#include <chrono>
#include <cstdint>

inline std::int64_t RealNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class PauseFreeClock : public Clock {
public:
    std::uint32_t TickMs() override { return static_cast<std::uint32_t>(Now() / 1'000'000); }
    std::int64_t Counter() override { return Now(); }
    std::int64_t CounterFrequency() override { return 1'000'000'000; }
    void Sleep(std::uint32_t ms) override { m_skippedNs += static_cast<std::int64_t>(ms) * 1'000'000; }
    void Spin() override { m_skippedNs += 1'000'000; }
    bool WaitForFd(int fd, short events, std::uint32_t ms) override {
        const std::int64_t start = RealNs();
        const bool ready = Clock::WaitForFd(fd, events, ms);
        if (!ready)
            timedOutNs += RealNs() - start;
        return ready;
    }
    std::int64_t timedOutNs = 0;

private:
    std::int64_t Now() const { return RealNs() + m_skippedNs; }
    std::int64_t m_skippedNs = 0;
};
