/*
 * Converts a GridColor to a QColor, either by splitting its bytes or, when the system flag is set,
 * by looking its index up in the application's palette. The palette is read on each call, so a
 * changed one shows at the next paint.
 */
#include "platform/grid/GridColor.h"

#include <QApplication>
#include <QPalette>

namespace {

QColor SystemQColor(int index) {
    const QPalette palette = QApplication::palette();
    switch (index) {
    case COLOR_WINDOW:
        return palette.color(QPalette::Base);
    // A caption strip is drawn in the selection colours, as the window
    // layer draws an active title bar.
    case COLOR_ACTIVECAPTION:
        return palette.color(QPalette::Highlight);
    case COLOR_CAPTIONTEXT:
        return palette.color(QPalette::HighlightedText);
    case COLOR_HIGHLIGHT:
        return palette.color(QPalette::Highlight);
    case COLOR_HIGHLIGHTTEXT:
        return palette.color(QPalette::HighlightedText);
    case COLOR_BTNFACE:
        return palette.color(QPalette::Button);
    case COLOR_GRAYTEXT:
        // Grey text exists only as the text colour of the palette's disabled group.
        return palette.color(QPalette::Disabled, QPalette::Text);
    case COLOR_BTNTEXT:
        return palette.color(QPalette::ButtonText);
    // An index not listed above gets the ordinary text colour.
    default:
        return palette.color(QPalette::Text);
    }
}

} // namespace

QColor ToQColor(GridColor color) {
    if (color & kSystemColorFlag)
        return SystemQColor(static_cast<int>(color & 0xFF));
    // Red sits in the lowest byte: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}
