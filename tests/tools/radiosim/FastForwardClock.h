#pragma once
// A clock for running a program's link code against the simulated radio:
// the PC's own pauses and time-outs take no real time, the radio still
// answers every wait it would answer with the system clock, and how busy
// the machine is changes neither.
//
// The clock moves only by what the program waits for, never by the real
// time a wait takes: a sleep or a turn of a busy wait moves it on by its
// length at once, and a wait for the port by the radio's own time it
// waited through. Such a wait passes at once when the radio it follows
// rests with nothing of its own ahead (RadioRest): nothing can come then.
// While the radio has work to do (bytes of the PC to take, an answer to
// send) the wait lasts as long as that work in real time, which the clock
// does not count: a radio the machine leaves unscheduled for a while still
// answers in time. What the radio does in its own time (its cable's delay,
// a slow answer, paced bytes, switching on) the wait lasts in real time
// too, and the clock counts it by the radio's schedule, from when the radio
// last heard the PC to when the bytes that end the wait were due: however
// late the machine runs either thread, the clock reads the same. A wait
// takes a fifth of its length of the radio's own time: a read budget of
// 1.6 s allows it some 300 milliseconds, and bytes due later come too late
// for it, which then ends as a time-out of its whole length. Bytes the
// program finds already there when it reads, because the machine let it
// run late, are counted the same way when it takes them. Switching on
// is such an act that the link waits for in many short waits: while the
// radio switches on, every wait may take its whole length of it.
#include "platform/sys/devices/Clock.h"
#include "platform/win/testing/Patience.h"
#include "tools/radiosim/link/RadioSimulator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

class FastForwardClock : public Clock {
public:
    // The radio whose rest decides when a wait may pass; each test's own.
    void Follow(const RadioSimulator* radio) {
        std::lock_guard lock(m_mutex);
        m_radio = radio;
        m_countedTo = {};
    }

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
        std::int64_t countedUs = 0;
        const bool ready = WaitForRadio(fd, events, ms, countedUs);
        m_nowUs += ready ? countedUs : std::max<std::int64_t>(countedUs, ms * 1000LL);
        return ready;
    }
    // Bytes the program took without waiting for them (it came late, on a
    // loaded machine, and found them there) took the radio its own time all
    // the same: the clock counts it up to when they were due, as the wait
    // that an idle machine makes for them would have.
    void Received(int) override {
        if (m_radio == nullptr)
            return;
        const TimePoint from = CountedTo();
        const TimePoint due = m_radio->Rest().SentDue();
        if (due <= from)
            return;
        m_nowUs += Us(due - from);
        SetCountedTo(due);
    }

private:
    using Pause = RadioRest::Pause;
    using TimePoint = RadioRest::Clock::time_point;
    static constexpr std::chrono::microseconds kRealSleep{100};
    static constexpr TimePoint kNever = TimePoint::max();

    static std::int64_t RealUs() {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    static std::int64_t Us(RadioRest::Clock::duration span) {
        return std::chrono::duration_cast<std::chrono::microseconds>(span).count();
    }
    static int PollMs(std::int64_t us) {
        return static_cast<int>(std::clamp<std::int64_t>((us + 999) / 1000, 1, 1000));
    }

    // True when the port became ready within the wait, as the radio would
    // have made it with the system clock; countedUs: the radio's own time
    // the wait took, by the radio's schedule.
    bool WaitForRadio(int fd, short events, std::uint32_t ms, std::int64_t& countedUs) {
        const std::int64_t givenUp = RealUs() + PatienceMs() * 1000LL;
        for (;;) {
            const std::optional<Pause> pause = m_radio ? m_radio->Rest().Now() : Pause{0, kNever};
            if (!pause) { // the radio is at work
                if (PollFd(fd, events, 1))
                    return TakeReady(ms, countedUs);
                if (RealUs() > givenUp)
                    return false;
                continue;
            }
            if (PollFd(fd, events, 0))
                return TakeReady(ms, countedUs);
            if (m_radio && !m_radio->Rest().Still(*pause))
                continue;
            const std::int64_t leftUs = ShareUs(ms) - countedUs;
            if (pause->until == kNever || leftUs <= 0)
                return false;
            // The radio's own time up to its next act, or as much of it as
            // the wait has left, passes in real time.
            const TimePoint from = CountedTo();
            const TimePoint to = std::min(pause->until, from + std::chrono::microseconds(leftUs));
            if (WaitThrough(fd, events, *pause, to)) {
                countedUs += Us(to - from);
                SetCountedTo(to);
            }
        }
    }

    // The bytes that ended the wait came when they were due: the radio's
    // own time up to then is the wait's. Bytes due after the wait's share
    // came too late for it: it ends as a time-out and leaves them to the
    // next.
    bool TakeReady(std::uint32_t ms, std::int64_t& countedUs) {
        const TimePoint from = CountedTo();
        const TimePoint due = m_radio ? std::max(from, m_radio->Rest().SentDue()) : from;
        const std::int64_t leftUs = std::max<std::int64_t>(ShareUs(ms) - countedUs, 0);
        const std::int64_t ownUs = std::min(Us(due - from), leftUs);
        countedUs += ownUs;
        SetCountedTo(from + std::chrono::microseconds(ownUs));
        return ownUs < leftUs || due == from;
    }

    // How much of the radio's own time a wait of ms may take.
    std::int64_t ShareUs(std::uint32_t ms) const {
        const std::uint32_t shareMs =
            m_radio && m_radio->SwitchingOn() ? ms : std::min(ms, std::max(ms / 5, 2u));
        return shareMs * 1000LL;
    }

    // How far the clock has counted the radio's own time: no earlier than
    // where the radio last heard the PC.
    TimePoint CountedTo() {
        std::lock_guard lock(m_mutex);
        return m_radio ? std::max(m_countedTo, m_radio->Rest().HeardAt()) : m_countedTo;
    }
    void SetCountedTo(TimePoint to) {
        std::lock_guard lock(m_mutex);
        m_countedTo = to;
    }

    // Waits in real time until `to` while the radio sleeps on in the pause
    // and the port is not ready; true when `to` came.
    bool WaitThrough(int fd, short events, const Pause& pause, TimePoint to) const {
        for (;;) {
            const std::int64_t leftUs = Us(to - RadioRest::Clock::now());
            if (leftUs <= 0)
                return true;
            if (PollFd(fd, events, PollMs(std::min<std::int64_t>(leftUs, 1000))))
                return false;
            if (!m_radio->Rest().Still(pause))
                return RadioRest::Clock::now() >= to;
        }
    }

    const RadioSimulator* m_radio = nullptr;
    std::atomic<std::int64_t> m_nowUs{1'000'000};
    std::mutex m_mutex;
    TimePoint m_countedTo{};
};
