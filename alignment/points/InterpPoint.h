#pragma once
// One alignment point in the 17-point interpolation: where it lies, the
// value it had before (which gives the shape the new values keep), and its
// new value, given for the points in use and computed for the others.
#include <cstdint>

struct InterpPoint {
    double frequency = 0; // MHz
    double reference = 0; // the value before the base points were tuned
    double ratio = 0;     // reference over the old line through its segment
    std::uint8_t inUse = 0;
    double value = 0;
};

inline void ClearInterpPoint(InterpPoint* point) {
    *point = InterpPoint{};
}
