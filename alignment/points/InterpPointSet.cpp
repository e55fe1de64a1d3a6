/*
 * Recomputes the points between tuned base points segment by segment, scaling each new line by the
 * point's old deviation from the old line.
 */
#include "alignment/points/InterpPointSet.h"

#include <cmath>

InterpPointSet::InterpPointSet(std::span<InterpPoint> all)
    : points(all.data()), count(static_cast<int>(all.size())) {
    // Keeps array order, so the array must already be sorted by frequency.
    for (InterpPoint& point : all)
        if (point.inUse != 0)
            inUse.push_back(&point);
    inUseCount = static_cast<int>(inUse.size());
}

void InterpolatePoints(InterpPointSet& set) {
    if (set.inUseCount < 2)
        return;
    for (int j = 1; j < set.inUseCount; ++j) {
        InterpPoint* lower = set.inUse[static_cast<std::size_t>(j - 1)];
        InterpPoint* upper = set.inUse[static_cast<std::size_t>(j)];
        // With points 1, 7 and 14 of 17 in use, the segments are 0-7 and 7-16. Point 7 is visited
        // twice, harmlessly, because points in use keep their value.
        InterpPoint* first = j == 1 ? set.points : lower;
        InterpPoint* last = j == set.inUseCount - 1 ? set.points + set.count - 1 : upper;
        InterpolateSegment(*upper, *lower, static_cast<int>(last - first) + 1, first);
    }
}

void InterpolateSegment(const InterpPoint& upper, const InterpPoint& lower, int count, InterpPoint* first) {
    const double span = upper.frequency - lower.frequency;
    for (InterpPoint* p = first; p != first + count; ++p) {
        if (p->inUse != 0) {
            p->ratio = 1;
            continue;
        }
        if (span == 0) {
            p->ratio = 1;
            p->value = lower.value;
            continue;
        }
        const double offset = p->frequency - lower.frequency;
        const double oldLine = lower.reference + (upper.reference - lower.reference) / span * offset;
        p->ratio = p->reference == oldLine || oldLine == 0 ? 1 : p->reference / oldLine;
        // Example: lower is 100 MHz, reference 50, value 60; upper is 110 MHz, reference 70, value
        // 90. At 105 MHz with reference 66, the old line gives 60, the ratio is 1.1, and the new
        // line's 75 becomes 82.5.
        const double value = (lower.value + (upper.value - lower.value) / span * offset) * p->ratio;
        p->value = std::isfinite(value) ? value : p->reference;
    }
}
