#pragma once
// How the transfer progress bar follows the job: the job reports steps as it
// goes, the bar takes them up a little at each tick of the dialog's 50 ms
// timer (which runs while steps are pending), faster the more are pending,
// and leaps on once the job says its transfer has finished. Pending counts
// bar units (tenths of a step). The worker reads Pending while the
// user-interface thread ticks.
#include <atomic>

class ProgressGlide {
public:
    static constexpr int kUnitsPerStep = 10;

    // A new range or position: nothing pending, not finished.
    void Reset();
    void Add(int steps);
    // The transfer finished: each tick moves 999 units more.
    void Finish() { m_finished = true; }
    int Pending() const { return m_pending.load(); }
    // The bar units to move the bar by at this tick.
    int Tick();

private:
    std::atomic<int> m_pending{0};
    std::atomic<bool> m_finished{false};
};
