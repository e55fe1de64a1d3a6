#pragma once
// The sizes of the toolkit's standard window parts that screens add into
// their own layout, by the platform's metric indices.
constexpr int SM_CXVSCROLL = 2;  // width of a vertical scroll bar
constexpr int SM_CYVSCROLL = 20; // height of a vertical scroll bar's arrow

// The metric in pixels; 0 for an index not listed above.
int GetSystemMetrics(int index);
