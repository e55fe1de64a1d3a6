#include "platform/sys/Clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class SystemClock : public Clock {
public:
    std::uint32_t TickMs() override {
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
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

Clock& CurrentClock() { return *g_clock.load(std::memory_order_acquire); }

void SetClock(Clock* clock) { g_clock.store(clock ? clock : &g_systemClock, std::memory_order_release); }

std::uint32_t timeGetTime() { return CurrentClock().TickMs(); }
std::int64_t QueryPerformanceCounter() { return CurrentClock().Counter(); }
std::int64_t QueryPerformanceFrequency() { return CurrentClock().CounterFrequency(); }
void Sleep(std::uint32_t ms) { CurrentClock().Sleep(ms); }
