// The help frame's row arithmetic and the floating screens' first
// placement, apart from any window.
#include "ui/floating/HelpFrameRows.h"
#include "ui/floating/FloatingScreenPlacement.h"

#include <gtest/gtest.h>

namespace {

// The system screens' rows: views, inner views, button bar, help.
const std::vector<FrameRowSize> kRows = {{300, 140}, {200, 100}, {40, 40}, {0, 0}};

TEST(HelpFrameRows, ShrinkingTakesFromTheLastRowsUpToTheirMinimums) {
    struct Case {
        std::vector<FrameRowSize> rows;
        int amount;
        std::vector<int> heights;
    };
    const Case cases[] = {
        {kRows, 160, {240, 100, 40, 0}}, // opening the help row
        {kRows, 50, {300, 150, 40, 0}},  // the views' row gives it all
        {{{300, 140}, {200, 100}, {40, 40}, {160, 0}}, 100, {300, 200, 40, 60}}, // the help row first
        {{{300, 140}, {80, 100}, {40, 40}, {0, 0}}, 10, {270, 100, 40, 0}},      // a row below its minimum
        {kRows, 1000, {140, 100, 40, 0}},                                        // nothing below the minimums
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShrinkFrameRows(c.rows, c.amount), c.heights) << c.amount;
}

TEST(HelpFrameRows, GrowingGivesTheNewHeightToTheFirstRow) {
    // The frame grew by 60, which the last row was given.
    EXPECT_EQ(GrowFrameRows({{300, 140}, {200, 100}, {40, 40}, {60, 0}}, 60),
              (std::vector<int>{360, 200, 40, 60}));
    EXPECT_EQ(GrowFrameRows({{200, 100}, {40, 40}, {220, 0}}, 60), (std::vector<int>{260, 40, 220}));
}

TEST(HelpFrameRows, LockedBarsAndTheRowThatTakesFreedHeight) {
    // Help hidden: the help row is locked at bar 1, the button bar at bar 2.
    const LockedRowBars hidden = {{2, 2}, {3, 1}};
    const LockedRowBars shown = {{2, 2}};
    EXPECT_FALSE(IsRowBarLocked(hidden, 0));
    EXPECT_TRUE(IsRowBarLocked(hidden, 1)) << "above the button bar while help is hidden";
    EXPECT_FALSE(IsRowBarLocked(shown, 1)) << "free while help shows";
    EXPECT_TRUE(IsRowBarLocked(hidden, 2));
    EXPECT_TRUE(IsRowBarLocked(shown, 2)) << "below the button bar, always";

    EXPECT_EQ(FindLastFreeRow(hidden, 4, 0), 1) << "the views' row";
    EXPECT_EQ(FindLastFreeRow(shown, 4, 0), 3) << "the help row";
    EXPECT_EQ(FindLastFreeRow({{1, 1}, {2, 0}}, 3, 0), 0)
        << "the list screen, help hidden: only the dragged row";
    EXPECT_EQ(FindLastFreeRow({{0, 0}, {1, 1}, {2, 0}}, 3, 0), -1);
}

TEST(HelpFrameRows, AColumnStopsAHundredPixelsFromEitherEdge) {
    EXPECT_EQ(ClampFrameColumn(40, 800), 100);
    EXPECT_EQ(ClampFrameColumn(350, 800), 350);
    EXPECT_EQ(ClampFrameColumn(760, 800), 700);
}

TEST(FloatingScreenPlacement, RowsKeepTheirMinimumsAndRoomForTheButtonBar) {
    struct Case {
        int width, height, nonClient;
        double ratios[3];
        int first, second, column;
    };
    const Case cases[] = {
        {800, 600, 40, {0.5, 0.33, 0.5}, 280, 184, 400},  // a first start of the 5-Tone screen
        {800, 600, 40, {0.5, 0.33, 0.33}, 280, 184, 264}, // the 2-Tone screen
        {800, 600, 40, {0.1, 0.1, 0.5}, 140, 100, 400},   // each row at least its minimum
        {800, 600, 40, {0.6, 0.4, 0.5}, 271, 224, 400},   // the larger row gives up the excess
        {800, 600, 40, {0.45, 0.45, 0.5}, 252, 243, 400}, // a tie: the second row gives it
    };
    for (const Case& c : cases) {
        const SystemScreenRows rows = ComputeSystemScreenRows(c.width, c.height, c.nonClient, c.ratios);
        EXPECT_EQ(rows.firstRow, c.first) << c.ratios[0] << "/" << c.ratios[1];
        EXPECT_EQ(rows.secondRow, c.second) << c.ratios[0] << "/" << c.ratios[1];
        EXPECT_EQ(rows.columnWidth, c.column);
    }
    EXPECT_EQ(ComputeListScreenColumn(624, 0.5601), 350);
    EXPECT_EQ(ComputeListScreenRow(424, 464, 40), 359) << "65 pixels left for the button bar";
}

} // namespace
