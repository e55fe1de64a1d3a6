#pragma once
// The 17-point interpolation: after the base points have been tuned, every
// other point gets the value of the straight line through its neighbouring
// base points, corrected by how far its old value lay off the old line, so
// the values keep the shape they had between the base points.
#include "alignment/points/InterpPoint.h"

#include <span>
#include <vector>

struct InterpPointSet {
    // Collects the points in use, in ascending order; the set refers to the
    // points, which must outlive it.
    explicit InterpPointSet(std::span<InterpPoint> points);

    InterpPoint* points;
    int count;
    std::vector<InterpPoint*> inUse;
    int inUseCount;
};

// Fills the ratio and value of every point not in use. Segment j runs from
// the (j-1)th to the jth point in use; the first starts at point 0 and the
// last ends at the last point, so the end points follow the outer lines.
// With fewer than two points in use nothing changes.
void InterpolatePoints(InterpPointSet& set);

// The points from first on (count of them) on the line through lower and
// upper. A point in use keeps its value (ratio 1). Where the old line
// cannot be drawn the value is still a number: lower and upper at one
// frequency give lower's value, an old line through 0 keeps ratio 1, and a
// result that is not finite keeps the point's old value.
void InterpolateSegment(const InterpPoint& upper, const InterpPoint& lower, int count, InterpPoint* first);
