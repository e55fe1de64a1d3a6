#pragma once
// The calendar time, apart from the steady Clock of time-outs: date stamps
// read it here, so that a test can fix the day (FixedWallClock.h).
#include <ctime>

class WallClock {
public:
    virtual ~WallClock() = default;
    // Seconds since the epoch, as time() gives them.
    virtual std::time_t Now() = 0;
};

// The wall clock in use: the system's unless a test installed another.
WallClock& CurrentWallClock();
// Installs a wall clock (nullptr restores the system's). Not thread-safe:
// set it before the threads that read it start.
void SetWallClock(WallClock* clock);

// Shorthand over CurrentWallClock(), named after the C library call.
std::time_t CurrentTime();
// The local calendar time of a time; false when it cannot be converted.
bool ToLocalTime(std::time_t time, std::tm& local);
