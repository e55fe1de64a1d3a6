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
    // Returns once Counter() has reached the deadline. The system clock
    // sleeps until then; the default turns Spin() until it is reached, which
    // lets a test clock move on by its own steps.
    virtual void SleepUntil(std::int64_t counterDeadline);
    // Called on every turn of a busy wait; the real clock does nothing.
    virtual void Spin() {}
    // Waits until the descriptor is ready for the poll() events or about ms
    // pass; true when it is ready (a hang-up or error counts as ready, so the
    // caller's next read or write sees it). Device time-outs go through here
    // so that a test clock can pass them without waiting.
    virtual bool WaitForFd(int fd, short events, std::uint32_t ms);
    // Called once bytes came in on the descriptor, whether or not a wait
    // came before: a clock that moves only by what the program waits for
    // counts there the sender's own time of bytes a late reader found
    // already there. The system clock does nothing.
    virtual void Received(int /*fd*/) {}
};

// One poll() of the descriptor with a real time-out; what the system clock's
// WaitForFd does, and what test clocks use with a time-out of 0.
bool PollFd(int fd, short events, int timeoutMs);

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
