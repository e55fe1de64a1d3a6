#pragma once
// The program's time source. Radio time-outs and pauses are measured in
// milliseconds of a steady clock; tests install a ManualClock so that a
// five-second time-out passes in no real time.
#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds of a steady clock; wraps at 2^32 as the radio code expects.
    virtual std::uint32_t TickMs() = 0;
    // High-resolution counter and its ticks per second.
    virtual std::int64_t Counter() = 0;
    virtual std::int64_t CounterFrequency() = 0;
    // Gives up the processor for about the given time.
    virtual void Sleep(std::uint32_t ms) = 0;
    // Called on every turn of a busy wait; the real clock does nothing.
    virtual void Spin() {}
};

// The clock in use: the steady system clock unless a test installed another.
Clock& CurrentClock();
// Installs a clock (nullptr restores the system clock). Not thread-safe: set
// it before the threads that read it start.
void SetClock(Clock* clock);

// Shorthands over CurrentClock(), named after the calls the link code makes.
std::uint32_t timeGetTime();
std::int64_t QueryPerformanceCounter();
std::int64_t QueryPerformanceFrequency();
void Sleep(std::uint32_t ms);
