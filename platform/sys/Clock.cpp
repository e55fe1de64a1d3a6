/*
 * Serves time and pauses through one atomic pointer to the current clock. The free functions look
 * the pointer up on each call, so an installed clock takes effect from the next call on.
 */
#include "platform/sys/Clock.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include <poll.h>

namespace {

class SystemClock : public Clock {
public:
    std::uint32_t TickMs() override {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
        // The cast keeps the low 32 bits, which wrap after about 49.7 days. Unsigned differences
        // stay right across the wrap: 5 minus 4294967290 gives 11.
        return static_cast<std::uint32_t>(ms.count());
    }
    std::int64_t Counter() override {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    std::int64_t CounterFrequency() override { return 1'000'000'000; }
    void Sleep(std::uint32_t ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

SystemClock g_systemClock;
std::atomic<Clock*> g_clock{&g_systemClock};

} // namespace

bool PollFd(int fd, short events, int timeoutMs) {
    pollfd entry{fd, events, 0};
    // A wait interrupted by a signal starts again with the full timeout, so it can last longer
    // than asked.
    for (;;) {
        int ready = ::poll(&entry, 1, timeoutMs);
        if (ready >= 0)
            return ready > 0;
        if (errno != EINTR)
            return true; // let the caller's read or write report the fault
    }
}

bool Clock::WaitForFd(int fd, short events, std::uint32_t ms) {
    // poll takes a signed timeout and waits forever on a negative one; capping turns 0xFFFFFFFF
    // into 0x7FFFFFFF instead of -1.
    constexpr std::uint32_t kLongest = 0x7FFFFFFF;
    return PollFd(fd, events, static_cast<int>(ms < kLongest ? ms : kLongest));
}

Clock& CurrentClock() { return *g_clock.load(std::memory_order_acquire); }

// Only the pointer is kept, so the clock must outlive its time as the current one.
void SetClock(Clock* clock) { g_clock.store(clock ? clock : &g_systemClock, std::memory_order_release); }

std::uint32_t timeGetTime() { return CurrentClock().TickMs(); }
std::int64_t QueryPerformanceCounter() { return CurrentClock().Counter(); }
std::int64_t QueryPerformanceFrequency() { return CurrentClock().CounterFrequency(); }
void Sleep(std::uint32_t ms) { CurrentClock().Sleep(ms); }
