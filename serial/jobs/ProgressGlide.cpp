/*
 * Turns the steps a job reports into bar movement: with 100 units pending a tick takes 100 / 3 + 4
 * = 37, with 3 pending it takes 3.
 */
#include "serial/jobs/ProgressGlide.h"

#include <algorithm>

namespace {
constexpr int kSlowBelow = 31;
constexpr int kBaseStep = 4;
constexpr int kFinishedStep = 999;
} // namespace

void ProgressGlide::Reset() {
    m_pending = 0;
    m_finished = false;
}

void ProgressGlide::Add(int steps) {
    m_pending += steps * kUnitsPerStep;
}

int ProgressGlide::Tick() {
    const int pending = m_pending.load();
    int step = pending < kSlowBelow ? kBaseStep : pending / 3 + kBaseStep;
    if (m_finished)
        step += kFinishedStep;
    if (pending <= 0)
        return 0;
    step = std::min(step, pending);
    // Subtracted, not stored, so steps added since the load are kept.
    m_pending -= step;
    return step;
}
