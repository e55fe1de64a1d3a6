// The base points of a radio and the 17-point interpolation that the point
// screens run when Basic mode is left.
#include "alignment/points/CBasePoint.h"
#include "alignment/points/InterpPointSet.h"
#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioImageHolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using Points = std::array<InterpPoint, 17>;

TEST(BasePointTest, BandTypeChoosesTheBasePoints) {
    const struct {
        std::uint32_t bandType;
        std::vector<int> points;
    } cases[] = {
        {0, {0, 7, 14}}, {1, {1, 7, 14}}, {2, {1, 7, 14}},
        {3, {1, 7, 14}}, {4, {0, 7, 14}}, {255, {0, 7, 14}},
    };
    RadioImageHolder holder;
    for (const auto& c : cases) {
        holder.Image()->bytes[119203] = static_cast<std::uint8_t>(c.bandType);
        const CBasePoint base(holder.Image());
        ASSERT_EQ(base.GetCount(), 3) << c.bandType;
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(base.GetPoint(j), c.points[static_cast<std::size_t>(j)]) << c.bandType;
        // An index past either end is taken as the nearest end.
        EXPECT_EQ(base.GetPoint(5), c.points[2]);
        EXPECT_EQ(base.GetPoint(-1), c.points[0]);
    }
}

// Points at 400 + i MHz whose old values lie on the line 4096 + 256 i.
Points LinePoints() {
    Points points;
    for (int i = 0; i < 17; ++i) {
        ClearInterpPoint(&points[i]);
        points[i].frequency = 400 + i;
        points[i].reference = 4096 + 256 * i;
    }
    return points;
}

void Use(Points& points, int point, double value) {
    points[point].inUse = 1;
    points[point].value = value;
}

std::array<int, 17> Rounded(const Points& points) {
    std::array<int, 17> values{};
    for (int i = 0; i < 17; ++i)
        values[i] = static_cast<int>(std::floor(points[i].value + 0.5));
    return values;
}

TEST(InterpolatePointsTest, ValuesFollowTheNewLineAndKeepTheirDistanceFromTheOld) {
    Points points = LinePoints();
    points[4].reference = 5632; // 10 % above the old line (5120)
    Use(points, 0, 4096);
    Use(points, 7, 6784); // moved up: the line from point 0 now climbs 384 a step
    Use(points, 14, 7680);
    InterpPointSet set(points);
    InterpolatePoints(set);
    const std::array<int, 17> expected = {4096, 4480, 4864, 5248, 6195, 6016, 6400, 6784, 6912,
                                          7040, 7168, 7296, 7424, 7552, 7680, 7808, 7936};
    EXPECT_EQ(Rounded(points), expected);
    EXPECT_DOUBLE_EQ(points[4].ratio, 1.1);
    for (int p : {0, 7, 14})
        EXPECT_EQ(points[p].ratio, 1.0) << p;
}

TEST(InterpolatePointsTest, OldValuesOnAStraightLineGiveStraightLineValues) {
    Points points = LinePoints();
    Use(points, 1, 1000);
    Use(points, 7, 1600);
    Use(points, 14, 2300);
    InterpPointSet set(points);
    InterpolatePoints(set);
    // Below point 1 and above point 14 the outer lines go on.
    const std::array<int, 17> expected = {900,  1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700,
                                          1800, 1900, 2000, 2100, 2200, 2300, 2400, 2500};
    EXPECT_EQ(Rounded(points), expected);
}

TEST(InterpolatePointsTest, FewerThanTwoPointsInUseChangeNothing) {
    Points points = LinePoints();
    for (InterpPoint& p : points)
        p.value = 77;
    Use(points, 7, 1);
    InterpPointSet set(points);
    EXPECT_EQ(set.inUseCount, 1);
    InterpolatePoints(set);
    EXPECT_EQ(points[3].value, 77);
}

// Erased alignment channels all read 999.9 MHz, and an erased value reads 0:
// the old line cannot be drawn, yet every value stays a number.
TEST(InterpolatePointsTest, DegenerateOldLinesGiveNumbers) {
    const struct {
        const char* what;
        bool sameFrequency;
        bool zeroReferences;
        double expectedAt3;
    } cases[] = {
        {"base points at one frequency", true, false, 2000},
        {"old values of 0", false, true, 2000 + (3000 - 2000) / 7.0 * 3},
        {"both", true, true, 2000},
    };
    for (const auto& c : cases) {
        Points points = LinePoints();
        for (InterpPoint& p : points) {
            if (c.sameFrequency)
                p.frequency = 999.9;
            if (c.zeroReferences)
                p.reference = 0;
        }
        Use(points, 0, 2000);
        Use(points, 7, 3000);
        Use(points, 14, 5000);
        InterpPointSet set(points);
        InterpolatePoints(set);
        for (const InterpPoint& p : points)
            EXPECT_TRUE(std::isfinite(p.value) && std::isfinite(p.ratio)) << c.what;
        EXPECT_DOUBLE_EQ(points[3].value, c.expectedAt3) << c.what;
    }
}

} // namespace
