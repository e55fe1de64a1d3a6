#pragma once
// Whether the simulated radio rests, told to other threads. The radio
// rests while its thread sleeps with nothing waiting for it (no byte, no
// clearing of the PC's input, no opening or closing of the port, no
// wake-up) until its own next act: a paced or delayed answer, the switching
// on, or none at all. A test clock that lets the PC's time-outs pass at
// once lets them pass only while the radio rests, so a radio that a busy
// machine leaves unscheduled still answers within them.
//
// What the radio does in its own time (its cable's delay, a slow answer,
// paced bytes, switching on) is told by its schedule too, from the moment
// it last heard the PC to when the bytes it sends were due, so that a
// clock can count that time without counting how late a loaded machine
// let either thread run.
//
// A look at a pseudo-terminal first lets the kernel hand over what is still
// on its way, so bytes the PC has written are seen at the radio's end and
// bytes the radio has written at the PC's.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <poll.h>

class RadioRest {
public:
    using Clock = std::chrono::steady_clock;
    struct Pause {
        std::uint64_t turn = 0;  // which sleep of the thread it is
        Clock::time_point until; // the radio's next act of its own; max(): none
    };

    // On the radio's thread: it goes to sleep on these descriptors until
    // `until` at the latest; it has woken; it has ended and rests for good.
    void Sleep(const pollfd (&fds)[3], Clock::time_point until);
    void Wake();
    void End();

    // From any thread: the radio's pause now, or none while it has
    // something to do.
    std::optional<Pause> Now() const;
    // True while the radio has slept on since the pause was seen.
    bool Still(const Pause& pause) const;

    // The radio's own time, which a test clock counts by these two marks:
    // on the radio's thread, it heard the PC at `at` (bytes, an opening or
    // closing, a clearing of the PC's input), which starts that time anew;
    // it is about to send bytes whose last was due at `due` by its
    // schedule, however late the machine let it send them.
    void Heard(Clock::time_point at);
    void Sending(Clock::time_point due);
    // From any thread: where the radio's own time began, and when the last
    // bytes it sent were due (the earliest time point when none since).
    Clock::time_point HeardAt() const;
    Clock::time_point SentDue() const;

private:
    mutable std::mutex m_mutex;
    pollfd m_fds[3] = {{-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}};
    Clock::time_point m_until = Clock::time_point::max();
    bool m_sleeping = true; // a radio not yet started rests for good
    std::uint64_t m_turn = 0;
    Clock::time_point m_heardAt{};
    Clock::time_point m_sentDue{};
};
