#pragma once
// A wall clock that shows the time it is given, for tests of date stamps.
#include "platform/sys/devices/WallClock.h"

class FixedWallClock : public WallClock {
public:
    explicit FixedWallClock(std::time_t time = 0) : m_time(time) {}
    std::time_t Now() override { return m_time; }
    void Set(std::time_t time) { m_time = time; }
    // Sets the local time of that day at noon; false when it does not exist.
    bool SetLocalDate(int year, int month, int day) {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = 12;
        local.tm_isdst = -1;
        const std::time_t time = std::mktime(&local);
        if (time == static_cast<std::time_t>(-1))
            return false;
        m_time = time;
        return true;
    }

private:
    std::time_t m_time;
};

// Installs a FixedWallClock for the lifetime of a test scope.
class ScopedFixedWallClock {
public:
    explicit ScopedFixedWallClock(std::time_t time = 0) : clock(time) { SetWallClock(&clock); }
    ~ScopedFixedWallClock() { SetWallClock(nullptr); }
    ScopedFixedWallClock(const ScopedFixedWallClock&) = delete;
    ScopedFixedWallClock& operator=(const ScopedFixedWallClock&) = delete;
    FixedWallClock clock;
};
