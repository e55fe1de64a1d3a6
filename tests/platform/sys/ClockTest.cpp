/*
 * Runs a time-out loop on a manual clock, where Sleep moves the time on without waiting, and then
 * checks that the system clock is back once the manual one leaves its scope.
 */
#include "platform/sys/devices/Clock.h"
#include "platform/sys/devices/ManualClock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// A time-out loop written the way the link code writes one.
bool WaitForFlag(const bool& flag, std::uint32_t timeoutMs) {
    std::uint32_t start = timeGetTime();
    while (!flag) {
        // The unsigned difference stays right when the counter wraps: from 0xFFFFFFF0 to 0x10 it
        // gives 32.
        if (timeGetTime() - start >= timeoutMs)
            return false;
        Sleep(10);
    }
    return true;
}

TEST(Clock, ManualClockLetsLongTimeoutsPassAtOnce) {
    ScopedManualClock fake;
    bool never = false;
    auto begin = std::chrono::steady_clock::now();
    std::uint32_t before = timeGetTime();
    EXPECT_FALSE(WaitForFlag(never, 5000));
    EXPECT_GE(timeGetTime() - before, 5000u);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(1));
}

TEST(Clock, SystemClockIsRestoredAndSteady) {
    { ScopedManualClock fake(42); EXPECT_EQ(timeGetTime(), 42u); }
    std::uint32_t a = timeGetTime();
    std::int64_t c = QueryPerformanceCounter();
    Sleep(2);
    // Asks for 1 ms after a sleep of 2, which leaves room for a coarse tick.
    EXPECT_GE(timeGetTime() - a, 1u);
    EXPECT_GT(QueryPerformanceCounter(), c);
    EXPECT_GT(QueryPerformanceFrequency(), 0);
}

} // namespace
