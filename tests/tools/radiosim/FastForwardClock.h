#pragma once
// A clock for running HS730's link code against the simulated radio: real
// time for what the radio does, none for the PC's own pauses. Busy waits and
// sleeps pass at once (the clock moves on by their length); a wait for the
// port waits at most a few real milliseconds, then the rest of its time-out
// passes at once, except while an answer is on its way (after a write, or
// after bytes came): then a fifth of the wait is real. The simulator answers
// within microseconds, so the link sees every byte it would see with the
// system clock, while a read budget of 1.6 s still allows the radio some
// 300 real milliseconds, however long the link's single waits are. A clock
// that follows the simulated radio waits for real while the radio switches
// on: it does so in real time, which a loaded machine stretches, and the
// link's power-on waits would otherwise pass before it.
#include "platform/sys/devices/Clock.h"
#include "tools/radiosim/link/RadioSimulator.h"

#include <algorithm>
#include <atomic>
#include <chrono>

class FastForwardClock : public Clock {
public:
    // A longer real wait gives the radio more real time within each of the
    // PC's time-outs.
    explicit FastForwardClock(std::uint32_t realWaitMs = 2) : m_realWaitMs(realWaitMs) {}

    // The radio whose switching on is waited for in real time; none: never.
    void Follow(const RadioSimulator* radio) { m_radio = radio; }

    std::uint32_t TickMs() override { return static_cast<std::uint32_t>(Microseconds() / 1000); }
    std::int64_t Counter() override { return Microseconds(); }
    std::int64_t CounterFrequency() override { return 1'000'000; }
    void Sleep(std::uint32_t ms) override { Skip(ms * 1000LL); }
    void Spin() override { Skip(1000); }
    bool WaitForFd(int fd, short events, std::uint32_t ms) override {
        const auto start = Real();
        const bool answerDue = m_answerDue.exchange(false);
        const std::uint32_t real = m_radio && m_radio->SwitchingOn() ? ms
                                   : answerDue                       ? std::max(ms / 5, m_realWaitMs)
                                                                     : m_realWaitMs;
        if (PollFd(fd, events, static_cast<int>(std::min(ms, real)))) {
            m_answerDue = true;
            return true;
        }
        Skip(std::max<std::int64_t>(0, ms * 1000LL - (Real() - start)));
        return false;
    }
    void BytesSent() override { m_answerDue = true; }

private:
    static std::int64_t Real() {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    std::int64_t Microseconds() const { return Real() - m_start + m_skipped.load(); }
    void Skip(std::int64_t us) { m_skipped += us; }

    const std::uint32_t m_realWaitMs;
    const RadioSimulator* m_radio = nullptr;
    const std::int64_t m_start = Real() - 1'000'000;
    std::atomic<std::int64_t> m_skipped{0};
    std::atomic<bool> m_answerDue{false};
};
