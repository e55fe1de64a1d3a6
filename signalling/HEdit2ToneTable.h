#pragma once
// A tone frequency edit of the 2-tone code table: a decimal edit with its own
// text colour, which the decode-band check turns red for a tone whose band
// overlaps another's; any change of the text turns it back to the window
// text colour.
#include "platform/win/graphics/Colors.h"
#include "ui/edits/HEditDouble.h"

class HEdit2ToneTable : public HEditDouble {
public:
    HEdit2ToneTable();

    COLORREF GetTextColor() const { return m_textColor; }
    // Sets the colour and repaints the edit with it.
    void SetTextColor(COLORREF color);

private:
    void OnTextChange();

    COLORREF m_textColor;
};
