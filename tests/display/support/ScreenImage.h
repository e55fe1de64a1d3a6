#pragma once
// What the screen shows: an area of the X display taken as an image, saved
// as a PNG for a person to look at, and the bands of "ink" (text, lines,
// marks) on its plain background, by which tests find the rows of a menu and
// the titles of a menu bar as a person sees them.
#include <QImage>
#include <QRect>
#include <string>
#include <vector>

#include "display/support/XDisplay.h"

struct InkBand {
    int start = 0; // first row or column
    int end = 0;   // one past the last
    int Size() const { return end - start; }
    int Middle() const { return (start + end) / 2; }
};

class ScreenImage {
public:
    // The area (screen coordinates) as shown now; the whole screen when empty.
    static QImage Grab(const XDisplay& display, QRect area = {});
    // The area once it has settled: alike in two looks in a row (windows
    // that just closed or changed are repainted). After timeoutMs, the last look.
    static QImage Settled(const XDisplay& display, QRect area, int timeoutMs);
    // The window as it shows once drawn: settled and not of one colour (as
    // a window is before its first paint). An empty image when that does
    // not happen within timeoutMs.
    static QImage Drawn(const XDisplay& display, XWindowId window, int timeoutMs);
    static bool SavePng(const QImage& image, const std::string& path);
    // The smallest rectangle that holds every pixel in which the images
    // differ: empty when they are alike, all of both when their sizes differ.
    static QRect ChangedArea(const QImage& before, const QImage& after);
    // Rows (or columns) of the area that hold a pixel clearly unlike the
    // area's background colour (its most common one). Bands apart by no
    // more than joinGap blank rows are one band; bands thinner than minSize
    // are left out.
    static std::vector<InkBand> InkRows(const QImage& image, QRect area, int joinGap, int minSize);
    static std::vector<InkBand> InkColumns(const QImage& image, QRect area, int joinGap, int minSize);
};
