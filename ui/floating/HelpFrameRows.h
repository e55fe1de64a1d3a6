#pragma once
// The arithmetic of the help frame's rows, apart from any window: how rows
// give up height when the frame shrinks or a row must make room, which row
// takes the height a dragged bar frees, which bars are locked, and how far
// a column may be dragged.
#include <map>
#include <vector>

struct FrameRowSize {
    int current = 0;
    int minimum = 0;
};

// A splitter's locked entries: row -> bar. A row that is a key never
// receives freed height; a bar that is a value cannot be grabbed.
using LockedRowBars = std::map<int, int>;

// The new heights after the rows gave up amount pixels: a row below its
// minimum counts at its minimum (and what it lacks is taken as well); from
// the last row upwards each gives down to its minimum until the amount is
// found; the rows above are left as they are.
std::vector<int> ShrinkFrameRows(const std::vector<FrameRowSize>& rows, int amount);
// The new heights after the frame grew by amount, which the last row was
// given: the first row takes it over, the others keep their heights.
std::vector<int> GrowFrameRows(const std::vector<FrameRowSize>& rows, int amount);

bool IsRowBarLocked(const LockedRowBars& locked, int bar);
// The row that takes the height freed by dragging the dragged row's lower
// bar up: the lowest row, from the last up to the dragged one, that is not
// a locked key; -1 when all of them are.
int FindLastFreeRow(const LockedRowBars& locked, int rowCount, int draggedRow);

// The margin a dragged column bar keeps from either edge of its splitter.
constexpr int kFrameColumnMargin = 100;
// A column dropped at x (in its pane's coordinates) of a splitter
// clientWidth wide.
int ClampFrameColumn(int x, int clientWidth);
