#pragma once
// Where a floating screen's rows and first column start, from its window
// size and the ratios kept in its profile section; apart from any window.

// The pixels kept below the views' rows for the button bar and the bars.
constexpr int kButtonBarReserve = 65;
constexpr int kFirstRowMinimum = 140;
constexpr int kSecondRowMinimum = 100;

struct SystemScreenRows {
    int firstRow = 0;
    int secondRow = 0;
    int columnWidth = 0;
};

// ratios: first row and second row of the client height, first column of
// the window width. Each row keeps its minimum; when the two leave less
// than kButtonBarReserve of the client height, the larger one (the second
// on a tie) gives up the excess.
SystemScreenRows ComputeSystemScreenRows(int windowWidth, int windowHeight, int nonClientHeight,
                                         const double ratios[3]);

// The list screen's first column: the ratio of its default width, rounded.
int ComputeListScreenColumn(int defaultWidth, double ratio);
// The list screen's lists row: the normal client height, at most what the
// button bar leaves of the window's client height.
int ComputeListScreenRow(int normalClientHeight, int windowHeight, int nonClientHeight);
