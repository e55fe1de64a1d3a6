/*
 * Counts nested showings per thread and reports to EditJudge when the outermost ends.
 */
#include "data/image/ShowingData.h"

#include "data/image/EditJudge.h"

#include <utility>

namespace {

thread_local int t_showing = 0;

} // namespace

void ShowingData::Begin() {
    ++t_showing;
}

void ShowingData::End() {
    if (--t_showing == 0)
        EditJudge::ShowingEnds();
}

bool ShowingData::Now() {
    return t_showing != 0;
}

int ShowingData::SetAside() {
    // Zeroes the depth without reporting an end; the returned value belongs in TakeBack.
    return std::exchange(t_showing, 0);
}

void ShowingData::TakeBack(int showing) {
    t_showing = showing;
}
