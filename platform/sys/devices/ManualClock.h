#pragma once
// A clock that moves only when told, for tests of time-outs and pauses. Each
// busy-wait turn, sleep and device wait advances it, so waiting code finishes at once
// while still seeing time pass exactly as it asked.
#include "platform/sys/devices/Clock.h"

#include <atomic>

class ManualClock : public Clock {
public:
    explicit ManualClock(std::uint32_t startMs = 1000, std::uint32_t spinStepMs = 1)
        : m_nowUs(static_cast<std::uint64_t>(startMs) * 1000), m_spinStepMs(spinStepMs) {}

    std::uint32_t TickMs() override { return static_cast<std::uint32_t>(m_nowUs.load() / 1000); }
    std::int64_t Counter() override { return static_cast<std::int64_t>(m_nowUs.load()); }
    std::int64_t CounterFrequency() override { return 1'000'000; }
    void Sleep(std::uint32_t ms) override { Advance(ms); }
    void Spin() override { Advance(m_spinStepMs); }
    // Looks once; when nothing is ready the whole wait passes at once.
    bool WaitForFd(int fd, short events, std::uint32_t ms) override {
        if (PollFd(fd, events, 0))
            return true;
        Advance(ms);
        return false;
    }

    void Advance(std::uint32_t ms) { m_nowUs += static_cast<std::uint64_t>(ms) * 1000; }
    void SetMs(std::uint32_t ms) { m_nowUs = static_cast<std::uint64_t>(ms) * 1000; }

private:
    std::atomic<std::uint64_t> m_nowUs;
    std::uint32_t m_spinStepMs;
};

// Installs a ManualClock for the lifetime of a test scope.
class ScopedManualClock {
public:
    explicit ScopedManualClock(std::uint32_t startMs = 1000, std::uint32_t spinStepMs = 1)
        : clock(startMs, spinStepMs) {
        SetClock(&clock);
    }
    ~ScopedManualClock() { SetClock(nullptr); }
    ScopedManualClock(const ScopedManualClock&) = delete;
    ScopedManualClock& operator=(const ScopedManualClock&) = delete;
    ManualClock clock;
};
