/*
 * Checks that a fixed wall clock replaces the system's only within its scope, and that an
 * unconvertible time is reported as failure.
 */
#include "platform/sys/devices/WallClock.h"
#include "platform/sys/devices/FixedWallClock.h"

#include <gtest/gtest.h>

#include <limits>

TEST(WallClock, TestsFixTheDayAndTheSystemClockComesBack) {
    {
        ScopedFixedWallClock wall;
        ASSERT_TRUE(wall.clock.SetLocalDate(2013, 3, 5));
        std::tm local{};
        ASSERT_TRUE(ToLocalTime(CurrentTime(), local));
        // Years count from 1900 and months from 0.
        EXPECT_EQ(local.tm_year, 113);
        EXPECT_EQ(local.tm_mon, 2);
        EXPECT_EQ(local.tm_mday, 5);
    }
    const std::time_t now = std::time(nullptr);
    EXPECT_LE(now, CurrentTime());
    EXPECT_LE(CurrentTime() - now, 5);
}

TEST(WallClock, TimesBeyondTheCalendarDoNotConvert) {
    std::tm local{};
    // With a 64-bit time_t this year overflows tm's int.
    EXPECT_FALSE(ToLocalTime(std::numeric_limits<std::time_t>::max(), local));
}
