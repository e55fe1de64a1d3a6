/*
 * Works out row heights and bar locks from plain values, without touching a window. Shrinking
 * takes height from the bottom row upwards; growing moves the added height to the first row.
 */
#include "ui/floating/HelpFrameRows.h"

#include <algorithm>

std::vector<int> ShrinkFrameRows(const std::vector<FrameRowSize>& rows, int amount) {
    std::vector<int> heights;
    heights.reserve(rows.size());
    for (const FrameRowSize& row : rows) {
        // A row of 30 with a minimum of 40 is raised to 40, and the 10 it gained is added to what
        // the rows must give up.
        if (row.current < row.minimum)
            amount += row.minimum - row.current;
        heights.push_back(std::max(row.current, row.minimum));
    }
    // Stops when each row is at its minimum; any amount still left is dropped.
    for (std::size_t i = rows.size(); i-- > 0 && amount > 0;) {
        const int give = std::min(heights[i] - rows[i].minimum, amount);
        heights[i] -= give;
        amount -= give;
    }
    return heights;
}

std::vector<int> GrowFrameRows(const std::vector<FrameRowSize>& rows, int amount) {
    std::vector<int> heights;
    heights.reserve(rows.size());
    for (const FrameRowSize& row : rows)
        heights.push_back(row.current);
    if (rows.empty())
        return heights;
    // The last row holds the added height now; rows above it give only what
    // the last row could not hold.
    int remaining = amount;
    for (std::size_t i = rows.size(); i-- > 0 && remaining > 0;) {
        // For a growth of 30, a last row of 50 with minimum 40 covers 10, leaving 20 for the rows
        // above.
        const int take = std::clamp(rows[i].current - rows[i].minimum, 0, remaining);
        if (i + 1 < rows.size())
            heights[i] = rows[i].current - take;
        remaining -= take;
    }
    heights[0] += amount;
    return heights;
}

bool IsRowBarLocked(const LockedRowBars& locked, int bar) {
    return std::any_of(locked.begin(), locked.end(),
                       [bar](const auto& entry) { return entry.second == bar; });
}

int FindLastFreeRow(const LockedRowBars& locked, int rowCount, int draggedRow) {
    for (int row = rowCount - 1; row >= draggedRow && row >= 0; --row)
        if (locked.find(row) == locked.end())
            return row;
    return -1;
}

int ClampFrameColumn(int x, int clientWidth) {
    // The margin is applied last, so it wins when the client is narrower than two margins.
    return std::max(kFrameColumnMargin, std::min(x, clientWidth - kFrameColumnMargin));
}
