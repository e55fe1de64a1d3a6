#include "platform/sys/devices/Clock.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include <poll.h>
#include <sys/prctl.h>
#include <time.h>

namespace {

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

// The monotonic clock in nanoseconds: the counter and the sleeps' deadlines
// are read on the same clock.
std::int64_t MonotonicNs() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * kNanosecondsPerSecond + now.tv_nsec;
}

class SystemClock : public Clock {
public:
    std::uint32_t TickMs() override { return static_cast<std::uint32_t>(MonotonicNs() / 1'000'000); }
    std::int64_t Counter() override { return MonotonicNs(); }
    std::int64_t CounterFrequency() override { return kNanosecondsPerSecond; }
    void Sleep(std::uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
    // An absolute deadline: a wake-up by a signal sleeps on to the same
    // moment, and the pause never ends early. Nor late by more than the
    // wake-up itself: the kernel lets a timed sleep run on by its slack
    // (50 us unless the thread asks for less), which a link that pauses
    // after every frame would pay on each.
    void SleepUntil(std::int64_t counterDeadline) override {
        thread_local const bool tight = ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
        (void)tight;
        const timespec deadline{static_cast<time_t>(counterDeadline / kNanosecondsPerSecond),
                                static_cast<long>(counterDeadline % kNanosecondsPerSecond)};
        while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
        }
    }
};

SystemClock g_systemClock;
std::atomic<Clock*> g_clock{&g_systemClock};

} // namespace

bool PollFd(int fd, short events, int timeoutMs) {
    pollfd entry{fd, events, 0};
    for (;;) {
        int ready = ::poll(&entry, 1, timeoutMs);
        if (ready >= 0)
            return ready > 0;
        if (errno != EINTR)
            return true; // let the caller's read or write report the fault
    }
}

void Clock::SleepUntil(std::int64_t counterDeadline) {
    while (Counter() < counterDeadline)
        Spin();
}

bool Clock::WaitForFd(int fd, short events, std::uint32_t ms) {
    constexpr std::uint32_t kLongest = 0x7FFFFFFF;
    return PollFd(fd, events, static_cast<int>(ms < kLongest ? ms : kLongest));
}

Clock& CurrentClock() {
    return *g_clock.load(std::memory_order_acquire);
}

void SetClock(Clock* clock) {
    g_clock.store(clock ? clock : &g_systemClock, std::memory_order_release);
}

std::uint32_t timeGetTime() {
    return CurrentClock().TickMs();
}
std::int64_t QueryPerformanceCounter() {
    return CurrentClock().Counter();
}
std::int64_t QueryPerformanceFrequency() {
    return CurrentClock().CounterFrequency();
}
void Sleep(std::uint32_t ms) {
    CurrentClock().Sleep(ms);
}
