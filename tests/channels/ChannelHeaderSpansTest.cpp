// The merged header cells of the printed channel grid around the columns
// left out of the print.
#include "channels/cells/ChannelHeaderSpans.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The spans expected at one header position. 0 by 0 means that no cell starts there, because
// another cell covers the position or its column is left out.
struct Cell {
    int row;
    int column;
    int rowspan;
    int colspan;
};

std::array<bool, kChannelGridColumns> AllBut(std::initializer_list<int> leftOut) {
    // The array has no defined contents until the fill, so the fill has to come before columns are
    // switched off.
    std::array<bool, kChannelGridColumns> printed;
    printed.fill(true);
    for (int column : leftOut)
        printed[static_cast<std::size_t>(column)] = false;
    return printed;
}

TEST(ChannelHeaderSpansTest, CaptionsShrinkOrMoveAroundColumnsLeftOut) {
    struct Case {
        const char* what;
        std::initializer_list<int> leftOut;
        std::vector<Cell> cells;
    };
    // With everything printed, column 4 has one cell two rows high, so its second row is 0 by 0.
    // Columns 6 and 7 share a cell two columns wide in row 0 and have a cell each in row 1.
    const Case cases[] = {
        {"everything printed",
         {},
         {{0, 4, 2, 1},
          {1, 4, 0, 0},
          {0, 5, 1, 1},
          {1, 5, 1, 1},
          {0, 6, 1, 2},
          {0, 7, 0, 0},
          {1, 6, 1, 1},
          {1, 7, 1, 1},
          {0, 30, 0, 0},
          {0, 31, 0, 0},
          {1, 30, 0, 0},
          {0, 32, 2, 1}}},
        {"Frequency TX left out: Frequency covers RX alone",
         {7},
         {{0, 6, 1, 1}, {1, 6, 1, 1}, {0, 7, 0, 0}, {1, 7, 0, 0}}},
        {"Frequency RX left out: Frequency moves to TX",
         {6},
         {{0, 6, 0, 0}, {1, 6, 0, 0}, {0, 7, 1, 1}, {1, 7, 1, 1}}},
        {"both left out", {6, 7}, {{0, 6, 0, 0}, {0, 7, 0, 0}, {1, 6, 0, 0}, {1, 7, 0, 0}, {0, 8, 2, 1}}},
        {"a single caption left out", {4}, {{0, 4, 0, 0}, {0, 3, 2, 1}, {0, 6, 1, 2}}},
        {"HPF and SPL left out",
         {55, 56, 57, 58},
         {{0, 55, 0, 0}, {0, 57, 0, 0}, {1, 58, 0, 0}, {0, 59, 1, 2}}},
        {"the last pair's second column left out", {60}, {{0, 59, 1, 1}, {1, 59, 1, 1}, {1, 60, 0, 0}}},
    };
    for (const Case& c : cases) {
        // One object answers for all positions of a case, so a case lists just the cells it is
        // about.
        const ChannelHeaderSpans spans(AllBut(c.leftOut));
        for (const Cell& cell : c.cells) {
            EXPECT_EQ(spans.At(cell.row, cell.column).rowspan, cell.rowspan)
                << c.what << " (" << cell.row << ", " << cell.column << ")";
            EXPECT_EQ(spans.At(cell.row, cell.column).colspan, cell.colspan)
                << c.what << " (" << cell.row << ", " << cell.column << ")";
        }
    }
}

} // namespace
