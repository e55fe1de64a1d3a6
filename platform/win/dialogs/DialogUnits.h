#pragma once
// Dialog units of a dialog font: a horizontal unit is a quarter of the
// font's average character width and a vertical unit an eighth of its
// height, so templates keep their proportions in any font.
#include "platform/win/messages/WinTypes.h"

class QFont;

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseX, int baseY) : m_baseX(baseX), m_baseY(baseY) {}
    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }
    int ToPixelsX(int units) const { return MulDiv(units, m_baseX, 4); }
    int ToPixelsY(int units) const { return MulDiv(units, m_baseY, 8); }
    // Converts a rectangle in dialog units to pixels, as MapDialogRect does.
    void MapRect(RECT& rect) const;

private:
    int m_baseX;
    int m_baseY;
};
