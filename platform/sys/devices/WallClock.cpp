/*
 * Keeps one process-wide pointer to the wall clock in use, so that installing another changes what
 * later CurrentTime() calls return.
 */
#include "platform/sys/devices/WallClock.h"

#include <atomic>

namespace {

class SystemWallClock : public WallClock {
public:
    std::time_t Now() override { return std::time(nullptr); }
};

SystemWallClock g_systemWallClock;
std::atomic<WallClock*> g_wallClock{&g_systemWallClock};

} // namespace

WallClock& CurrentWallClock() {
    return *g_wallClock.load(std::memory_order_acquire);
}

// Only the pointer is stored: the caller keeps ownership, and the clock must outlive its use.
void SetWallClock(WallClock* clock) {
    g_wallClock.store(clock ? clock : &g_systemWallClock, std::memory_order_release);
}

std::time_t CurrentTime() {
    return CurrentWallClock().Now();
}

bool ToLocalTime(std::time_t time, std::tm& local) {
    return localtime_r(&time, &local) != nullptr;
}
