/*
 * Copies pixels off the X screen and measures them, so that callers can tell when something has
 * been drawn, what changed and where text lies. Grab turns a part of the root window into an RGB32
 * image; Settled and Drawn repeat it until two readings in a row agree. InkRows and InkColumns
 * take the commonest colour of an area as its background, mark the lines that differ from it and
 * let Bands join these into runs. Results are in the image's own coordinates, so a caller adds the
 * screen position of what it grabbed.
 */
#include "display/support/ScreenImage.h"

#include "display/support/Waiting.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// A pixel unlike the background by this much on some colour channel is ink:
// enough to pass over anti-aliasing shades and to catch greyed-out text.
constexpr int kInkContrast = 48;

// The commonest colour, with the alpha byte masked off. On a tie the lowest colour value wins, as
// the map is walked in order; an empty area gives black.
QRgb Background(const QImage& image, QRect area) {
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFF];
    QRgb most = 0;
    int best = -1;
    for (const auto& [colour, count] : counts)
        if (count > best) {
            best = count;
            most = colour;
        }
    return most;
}

int Channel(unsigned long pixel, unsigned long mask) {
    // The shift brings the mask's lowest bit down to bit 0: pixel 0x336699 with mask 0xFF0000
    // gives 0x33. A zero mask is caught first, since counting its trailing zeros is undefined.
    return mask == 0 ? 0 : static_cast<int>((pixel & mask) >> __builtin_ctzl(mask)) & 0xFF;
}

bool IsInk(QRgb pixel, QRgb background) {
    // The difference must exceed the limit: on a background of 240, a channel at 192 is still
    // background and one at 191 is ink.
    return std::abs(qRed(pixel) - qRed(background)) > kInkContrast ||
           std::abs(qGreen(pixel) - qGreen(background)) > kInkContrast ||
           std::abs(qBlue(pixel) - qBlue(background)) > kInkContrast;
}

// Needs a non-null image with 32-bit pixels, since it reads the scan lines as QRgb.
bool OfOneColour(const QImage& image) {
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), [&](QRgb pixel) { return pixel != first; }))
            return false;
    }
    return true;
}

std::vector<InkBand> Bands(const std::vector<bool>& inked, int origin, int joinGap, int minSize) {
    std::vector<InkBand> bands;
    for (int i = 0; i < static_cast<int>(inked.size()); ++i) {
        if (!inked[i])
            continue;
        // The end is exclusive, so the difference is the number of blank lines between. With ink
        // at 10, 11 and 14 and a joinGap of 2, 14 - 12 = 2 joins them into one band from 10 to 15.
        if (!bands.empty() && i + origin - bands.back().end <= joinGap)
            bands.back().end = i + origin + 1;
        else
            bands.push_back({i + origin, i + origin + 1});
    }
    // Small bands go only after the joining, so that the parts of a broken letter count together.
    std::erase_if(bands, [&](const InkBand& band) { return band.Size() < minSize; });
    return bands;
}

} // namespace

QImage ScreenImage::Grab(const XDisplay& display, QRect area) {
    Display* raw = display.Raw();
    const QRect screen(0, 0, DisplayWidth(raw, DefaultScreen(raw)), DisplayHeight(raw, DefaultScreen(raw)));
    // An empty area asks for the whole screen. Any other is clipped, because XGetImage fails on a
    // part outside the root window; the image then starts at the clipped corner.
    area = area.isEmpty() ? screen : area.intersected(screen);
    if (area.isEmpty())
        return {};
    XImage* shot = XGetImage(raw, display.Root(), area.x(), area.y(), static_cast<unsigned>(area.width()),
                             static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    if (shot == nullptr)
        return {};
    QImage image(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            line[x] = qRgb(Channel(pixel, shot->red_mask), Channel(pixel, shot->green_mask),
                           Channel(pixel, shot->blue_mask));
        }
    }
    XDestroyImage(shot);
    return image;
}

QImage ScreenImage::Settled(const XDisplay& display, QRect area, int timeoutMs) {
    QImage last;
    QImage now;
    WaitUntil(
        [&] {
            last = now;
            now = Grab(display, area);
            return !now.isNull() && now == last;
        },
        timeoutMs);
    // After a timeout this is the latest grab, which may still be changing or be null.
    return now;
}

QImage ScreenImage::Drawn(const XDisplay& display, XWindowId window, int timeoutMs) {
    QImage last;
    QImage now;
    const auto drawn = [&] {
        last = now;
        now = Grab(display, display.Area(window));
        // A window not yet painted also holds still, so a single colour does not count as drawn.
        // The null test must come first, as OfOneColour reads pixel (0, 0).
        return !now.isNull() && now == last && !OfOneColour(now);
    };
    return WaitUntil(drawn, timeoutMs) ? now : QImage();
}

bool ScreenImage::SavePng(const QImage& image, const std::string& path) {
    return !image.isNull() && image.save(QString::fromStdString(path), "PNG");
}

QRect ScreenImage::ChangedArea(const QImage& before, const QImage& after) {
    if (before.size() != after.size())
        return QRect(QPoint(0, 0), before.size().expandedTo(after.size()));
    QRect changed;
    if (before == after)
        return changed;
    const QImage a = before.convertToFormat(QImage::Format_RGB32);
    const QImage b = after.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        const auto [first, second] = std::mismatch(lineA, lineA + a.width(), lineB);
        if (first == lineA + a.width())
            continue;
        // Stops at the first difference at the latest, so it needs no bounds check. Differences at
        // x 4 and 9 give a strip 6 wide starting at 4.
        int last = a.width() - 1;
        while (lineA[last] == lineB[last])
            --last;
        changed |= QRect(static_cast<int>(first - lineA), y, last - static_cast<int>(first - lineA) + 1, 1);
    }
    return changed;
}

std::vector<InkBand> ScreenImage::InkRows(const QImage& image, QRect area, int joinGap, int minSize) {
    area = area.intersected(image.rect());
    const QRgb background = Background(image, area);
    std::vector<bool> inked(static_cast<std::size_t>(std::max(area.height(), 0)), false);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right() && !inked[y - area.top()]; ++x)
            inked[y - area.top()] = IsInk(image.pixel(x, y), background);
    // Passing the area's top as origin turns indexes within the area back into image rows.
    return Bands(inked, area.top(), joinGap, minSize);
}

std::vector<InkBand> ScreenImage::InkColumns(const QImage& image, QRect area, int joinGap, int minSize) {
    area = area.intersected(image.rect());
    const QRgb background = Background(image, area);
    std::vector<bool> inked(static_cast<std::size_t>(std::max(area.width(), 0)), false);
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom() && !inked[x - area.left()]; ++y)
            inked[x - area.left()] = IsInk(image.pixel(x, y), background);
    return Bands(inked, area.left(), joinGap, minSize);
}
