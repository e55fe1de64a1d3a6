#pragma once
// The squelch and RSSI alignment values a write checks before it sends the
// alignment data: each kind of value must lie in its window and keep its
// order with its close level, or the whole kind is replaced by the factory
// curve of the radio's variant; Normal RSSI curves that reach their Tight
// curves are rebuilt from them.
#include "data/alignment/SqlRssiDefaults.h"
#include "data/image/RadioDataImage.h"

#include <cstdint>

using SqlRssiPointGetter = std::uint32_t (*)(const RadioDataImage*, int);
using SqlRssiPointSetter = int (*)(RadioDataImage*, int, std::uint32_t);
using SqlRssiCloseGetter = std::uint32_t (*)(const RadioDataImage*);
using SqlRssiCloseSetter = int (*)(RadioDataImage*, std::uint32_t);

struct SqlRssiCloseAccessor {
    SqlRssiCloseGetter get; // null: the kind has no such close level
    SqlRssiCloseSetter set;
};

struct SqlRssiRule {
    SqlRssiPointGetter getPoint; // null ends the table
    SqlRssiPointSetter setPoint;
    SqlRssiCloseAccessor sqlClose;
    SqlRssiCloseAccessor rssiClose;
};

// One row per kind, in the order of the default sets, then an empty row.
extern const SqlRssiRule SqlRssiRuleTable[kSqlRssiKindCount + 1];

// 1 when the repair changed the image (the DSP set-data checksum is then
// recomputed), else 0; a radio whose variant matches no row is left unchanged.
int RepairSqlRssiAlignment(RadioDataImage* image);

// 1 when a check-point value or a close level of the kind lies outside the
// set's window.
int IsSqlRssiOutOfRange(const SqlRssiRule& rule, const RadioDataImage* image, const SqlRssiDefaults& set);
// 1 when a squelch threshold at a check point reaches its SQL close level, or
// an RSSI close level reaches a Tight RSSI value at a check point.
int IsSqlRssiOrderBroken(const RadioDataImage* image, const SqlRssiRule& rule);
// Rebuilds a Normal RSSI curve (wide, then narrow) from its Tight curve,
// scaled so that point 7 meets the RSSI close level, when the Normal value
// reaches the Tight value at a check point; 1 when it rewrote one.
int RescaleNormalRssi(RadioDataImage* image);
