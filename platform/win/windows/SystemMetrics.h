#pragma once
// The sizes of the toolkit's standard window parts that screens add into
// their own layout, by the platform's metric indices.
constexpr int SM_CXSCREEN = 0;   // width of the desktop
constexpr int SM_CYSCREEN = 1;   // height of the desktop
constexpr int SM_CXVSCROLL = 2;  // width of a vertical scroll bar
constexpr int SM_CYHSCROLL = 3;  // height of a horizontal scroll bar
constexpr int SM_CYVSCROLL = 20; // height of a vertical scroll bar's arrow

// The metric in pixels; 0 for an index not listed above.
int GetSystemMetrics(int index);

// Tests measure screens against a desktop of a given size; 0 x 0 returns to
// the real one.
void SetDesktopSizeOverride(int width, int height);
bool HasDesktopSizeOverride();
