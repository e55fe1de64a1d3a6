#pragma once
// The caption strip at the top of the contact and RX group panes: the
// static's text in the title bar's text colour on the active title bar's
// colour, so each pane reads like a titled window inside the screen.
#include "platform/win/graphics/Colors.h"

class CDC;

class CaptionStrip {
public:
    CaptionStrip() = default;
    CaptionStrip(const CaptionStrip&) = delete;
    CaptionStrip& operator=(const CaptionStrip&) = delete;

    // The colours set on the static's device context and its background brush.
    HBRUSH Paint(CDC* dc);

private:
    CBrush m_brush;
};
