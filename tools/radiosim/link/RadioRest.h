#pragma once
// Whether the simulated radio rests, told to other threads. The radio
// rests while its thread sleeps with nothing waiting for it (no byte, no
// clearing of the PC's input, no opening or closing of the port, no
// wake-up) until its own next act: a paced or delayed answer, the switching
// on, or none at all. A test clock that lets the PC's time-outs pass at
// once lets them pass only while the radio rests, so a radio that a busy
// machine leaves unscheduled still answers within them.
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

private:
    mutable std::mutex m_mutex;
    pollfd m_fds[3] = {{-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}};
    Clock::time_point m_until = Clock::time_point::max();
    bool m_sleeping = true; // a radio not yet started rests for good
    std::uint64_t m_turn = 0;
};
