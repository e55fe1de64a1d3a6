/*
 * Checks six kinds of squelch and RSSI values against the defaults of the radio's variant and
 * mends them in two passes. RepairSqlRssiAlignment first walks SqlRssiRuleTable and rewrites a
 * whole kind when one of three check points or its close level is out of range or out of order.
 * RescaleNormalRssi then compares each Normal curve with its Tight curve, so it needs the values
 * the first pass has settled. The checksum comes last, because both passes may change the data it
 * covers.
 */
#include "data/alignment/SqlRssiRepair.h"

#include "data/alignment/AdjDspChecksum.h"
#include "data/fields/settings/HardwareAlignmentFields.h"

#include <array>

// The row index also selects the default set, so the order of the rows must match that of the
// curves and windows in GetSqlRssiDefaults.
const SqlRssiRule SqlRssiRuleTable[kSqlRssiKindCount + 1] = {
    {GetAdjThresholdSqlW, SetAdjThresholdSqlW, {GetAdjSqlCloseW, SetAdjSqlCloseW}, {nullptr, nullptr}},
    {GetAdjThresholdSqlN, SetAdjThresholdSqlN, {GetAdjSqlCloseN, SetAdjSqlCloseN}, {nullptr, nullptr}},
    {GetAdjNormalRssiW, SetAdjNormalRssiW, {nullptr, nullptr}, {nullptr, nullptr}},
    {GetAdjNormalRssiN, SetAdjNormalRssiN, {nullptr, nullptr}, {nullptr, nullptr}},
    {GetAdjTightRssiW, SetAdjTightRssiW, {nullptr, nullptr}, {GetAdjRssiCloseW, SetAdjRssiCloseW}},
    {GetAdjTightRssiN, SetAdjTightRssiN, {nullptr, nullptr}, {GetAdjRssiCloseN, SetAdjRssiCloseN}},
    {nullptr, nullptr, {nullptr, nullptr}, {nullptr, nullptr}},
};

namespace {

constexpr int kScalePoint = 7;

// The points whose values decide whether a kind is plausible.
std::array<int, 3> CheckPoints(const RadioDataImage* image) {
    // Band flag 1 checks points 0, 7 and 14; otherwise point 1 takes the place of point 0.
    return {GetSqlRssiBandFlag(image) == 1 ? 0 : 1, 7, 14};
}

bool OutsideWindow(std::uint32_t value, const SqlRssiDefaults& set) {
    return value < set.low || value > set.high;
}

// A close level is written only where the rule has a setter, which keeps kNoCloseValue (-1) from
// being cast to a huge unsigned level.
void WriteDefaults(RadioDataImage* image, const SqlRssiRule& rule, const SqlRssiDefaults& set) {
    for (int point = 0; point < kAlignmentPointCount; ++point)
        rule.setPoint(image, point, static_cast<std::uint32_t>(set.values[point]));
    if (rule.sqlClose.set != nullptr)
        rule.sqlClose.set(image, static_cast<std::uint32_t>(set.values[kSqlCloseValue]));
    if (rule.rssiClose.set != nullptr)
        rule.rssiClose.set(image, static_cast<std::uint32_t>(set.values[kRssiCloseValue]));
}

struct RssiPair {
    SqlRssiPointGetter getNormal;
    SqlRssiPointSetter setNormal;
    SqlRssiPointGetter getTight;
    SqlRssiCloseGetter getClose;
};

constexpr std::array<RssiPair, 2> kRssiPairs{{
    {GetAdjNormalRssiW, SetAdjNormalRssiW, GetAdjTightRssiW, GetAdjRssiCloseW},
    {GetAdjNormalRssiN, SetAdjNormalRssiN, GetAdjTightRssiN, GetAdjRssiCloseN},
}};

bool NormalReachesTight(const RadioDataImage* image, const RssiPair& pair) {
    for (int point : CheckPoints(image)) {
        if (pair.getNormal(image, point) >= pair.getTight(image, point))
            return true;
    }
    return false;
}

// Rounds half up, as the radio's factory tool does.
std::uint32_t RoundHalfUp(double x) {
    const auto v = static_cast<std::uint32_t>(x);
    return x - v >= 0.5 ? v + 1 : v;
}

bool RescalePair(RadioDataImage* image, const RssiPair& pair) {
    if (!NormalReachesTight(image, pair))
        return false;
    const std::uint32_t tightAtScalePoint = pair.getTight(image, kScalePoint);
    if (tightAtScalePoint == 0)
        return false; // no curve to scale from
    // With a close level of 8724 and a Tight value of 10013 at point 7, a Tight value of 10091
    // gives a Normal value of 8791.96, stored as 8792.
    const double scale = static_cast<double>(pair.getClose(image)) / tightAtScalePoint;
    for (int point = 0; point < kAlignmentPointCount; ++point)
        pair.setNormal(image, point, RoundHalfUp(pair.getTight(image, point) * scale));
    return true;
}

} // namespace

int IsSqlRssiOutOfRange(const SqlRssiRule& rule, const RadioDataImage* image, const SqlRssiDefaults& set) {
    for (int point : CheckPoints(image)) {
        if (OutsideWindow(rule.getPoint(image, point), set))
            return 1;
    }
    if (rule.sqlClose.get != nullptr && OutsideWindow(rule.sqlClose.get(image), set))
        return 1;
    if (rule.rssiClose.get != nullptr && OutsideWindow(rule.rssiClose.get(image), set))
        return 1;
    return 0;
}

// Equal values count as broken. A kind without a close level, such as Normal RSSI, passes here;
// RescaleNormalRssi handles its order against the Tight curve.
int IsSqlRssiOrderBroken(const RadioDataImage* image, const SqlRssiRule& rule) {
    for (int point : CheckPoints(image)) {
        const std::uint32_t value = rule.getPoint(image, point);
        if (rule.sqlClose.get != nullptr) {
            if (value >= rule.sqlClose.get(image))
                return 1;
        } else if (rule.rssiClose.get != nullptr && rule.rssiClose.get(image) >= value) {
            return 1;
        }
    }
    return 0;
}

int RescaleNormalRssi(RadioDataImage* image) {
    int changed = 0;
    // Both pairs are processed even when the first one has changed.
    for (const RssiPair& pair : kRssiPairs)
        changed |= RescalePair(image, pair) ? 1 : 0;
    return changed;
}

int RepairSqlRssiAlignment(RadioDataImage* image) {
    SqlRssiDefaults sets[kSqlRssiKindCount];
    if (GetSqlRssiDefaults(image, sets) == 0)
        return 0;
    int changed = 0;
    for (int kind = 0; SqlRssiRuleTable[kind].getPoint != nullptr; ++kind) {
        const SqlRssiRule& rule = SqlRssiRuleTable[kind];
        if (IsSqlRssiOutOfRange(rule, image, sets[kind]) || IsSqlRssiOrderBroken(image, rule)) {
            WriteDefaults(image, rule, sets[kind]);
            changed = 1;
        }
    }
    changed |= RescaleNormalRssi(image);
    if (changed)
        UpdateAdjDspChecksum(image);
    return changed;
}
