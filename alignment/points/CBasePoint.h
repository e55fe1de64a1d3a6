#pragma once
// The base points of a radio: the few of the 17 alignment points that a
// technician tunes by hand in the "Basic" mode of the point alignment
// screens; the others follow by interpolation.
#include <vector>

struct RadioDataImage;

class CBasePoint {
public:
    // Points 1, 7 and 14 for a radio of band type 1-3 (whose point 0 lies
    // outside its band), else 0, 7 and 14.
    explicit CBasePoint(const RadioDataImage* image);
    virtual ~CBasePoint() = default;

    // The point at the index clamped into the list; 0 for an empty list.
    virtual int GetPoint(int index) const;
    virtual int GetCount() const;

private:
    std::vector<int> m_points;
};
