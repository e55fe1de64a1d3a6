#pragma once
// A clock for running a program's link code against the simulated radio:
// the PC's own pauses and time-outs take no real time, the radio still
// answers every wait it would answer with the system clock, and how busy
// the machine is changes neither.
//
// The clock moves only by what the program waits for: a sleep or a turn of
// a busy wait moves it on by its length at once, and a wait for the port by
// the time it waited. Such a wait passes at once when the radio it follows
// rests with nothing of its own ahead (RadioRest): nothing can come then.
// While the radio has work to do (bytes of the PC to take, an answer to
// send) the wait lasts as long as that work in real time, which the clock
// does not count: a radio the machine leaves unscheduled for a while still
// answers in time. What the radio does in its own time (a slow or paced
// answer, its cable's delay) gets a fifth of the wait in real time, which
// the clock counts: a read budget of 1.6 s allows it some 300 real
// milliseconds. Switching on is such an act that the link waits for in many
// short waits: while the radio switches on, every wait may last in full.
#include "platform/sys/devices/Clock.h"
#include "platform/win/testing/Patience.h"
#include "tools/radiosim/link/RadioSimulator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

class FastForwardClock : public Clock {
public:
    // The radio whose rest decides when a wait may pass; each test's own.
    void Follow(const RadioSimulator* radio) { m_radio = radio; }

    std::uint32_t TickMs() override { return static_cast<std::uint32_t>(m_nowUs.load() / 1000); }
    std::int64_t Counter() override { return m_nowUs.load(); }
    std::int64_t CounterFrequency() override { return 1'000'000; }
    // A sleep still gives up the processor, as the program's would: it is
    // how a job waits for a window of another thread. It does so for a
    // moment of real time, not a yield, which would keep a core busy for as
    // long as that thread takes.
    void Sleep(std::uint32_t ms) override {
        m_nowUs += ms * 1000LL;
        std::this_thread::sleep_for(kRealSleep);
    }
    void Spin() override { m_nowUs += 1000; }
    bool WaitForFd(int fd, short events, std::uint32_t ms) override {
        std::int64_t waitedUs = 0;
        const bool ready = WaitForRadio(fd, events, ms, waitedUs);
        m_nowUs += ready ? waitedUs : std::max<std::int64_t>(waitedUs, ms * 1000LL);
        return ready;
    }

private:
    using Pause = RadioRest::Pause;
    static constexpr std::chrono::microseconds kRealSleep{100};
    static constexpr RadioRest::Clock::time_point kNever = RadioRest::Clock::time_point::max();

    static std::int64_t RealUs() {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    static int PollMs(std::int64_t us) {
        return static_cast<int>(std::clamp<std::int64_t>((us + 999) / 1000, 1, 1000));
    }

    // True when the port became ready within the wait, as the radio would
    // have made it with the system clock; waitedUs: the real time the radio
    // took of its own accord meanwhile.
    bool WaitForRadio(int fd, short events, std::uint32_t ms, std::int64_t& waitedUs) const {
        const std::uint32_t ownShareMs =
            m_radio && m_radio->SwitchingOn() ? ms : std::min(ms, std::max(ms / 5, 2u));
        const std::int64_t ownShareUs = ownShareMs * 1000LL;
        const std::int64_t givenUp = RealUs() + PatienceMs() * 1000LL;
        for (;;) {
            const std::optional<Pause> pause = m_radio ? m_radio->Rest().Now() : Pause{0, kNever};
            if (!pause) { // the radio is at work
                if (PollFd(fd, events, 1))
                    return true;
                if (RealUs() > givenUp)
                    return false;
                continue;
            }
            if (PollFd(fd, events, 0))
                return true;
            if (m_radio && !m_radio->Rest().Still(*pause))
                continue;
            if (pause->until == kNever || waitedUs >= ownShareUs)
                return false;
            const auto ahead =
                std::chrono::duration_cast<std::chrono::microseconds>(pause->until - RadioRest::Clock::now());
            const std::int64_t start = RealUs();
            const bool ready = PollFd(fd, events, PollMs(std::min(ownShareUs - waitedUs, ahead.count())));
            waitedUs += RealUs() - start;
            if (ready)
                return true;
        }
    }

    const RadioSimulator* m_radio = nullptr;
    std::atomic<std::int64_t> m_nowUs{1'000'000};
};
