#pragma once
// The factory squelch-threshold and RSSI curves a write puts back when the
// image's alignment values are missing or implausible, one set per radio
// variant, with the window each kind of value must lie in.
#include "data/image/RadioDataImage.h"

#include <cstdint>

// The six kinds of value, in the order of the repair's rule table.
constexpr int kSqlRssiKindCount = 6;
constexpr int kAlignmentPointCount = 17;
// Index of the SQL close and RSSI close values after the 17 point values.
constexpr int kSqlCloseValue = kAlignmentPointCount;
constexpr int kRssiCloseValue = kAlignmentPointCount + 1;
constexpr int kNoCloseValue = -1;

struct SqlRssiDefaults {
    std::uint32_t low; // window, both ends allowed
    std::uint32_t high;
    // 17 point values, then the SQL close and the RSSI close value; the one a
    // kind has no use for is kNoCloseValue.
    std::int32_t values[kAlignmentPointCount + 2];
};

// Fills one set per kind for the radio the image describes (product type,
// display group, band flag and frequency type of its radio information);
// 1 when a variant row matches it, else 0 and the sets are untouched.
int GetSqlRssiDefaults(const RadioDataImage* image, SqlRssiDefaults sets[kSqlRssiKindCount]);

// 1 when the radio's band type is 4 (UHF): its first check point is point 0.
int GetSqlRssiBandFlag(const RadioDataImage* image);
