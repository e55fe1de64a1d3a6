#include "platform/win/dialogs/DialogUnits.h"

#include <QFontMetrics>

DialogUnits::DialogUnits(const QFont& font) {
    QFontMetrics metrics(font);
    // The average width of the 52 letters, rounded to the nearest pixel.
    int width =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseX = (width / 26 + 1) / 2;
    m_baseY = metrics.height();
}

void DialogUnits::MapRect(RECT& rect) const {
    rect.left = ToPixelsX(rect.left);
    rect.right = ToPixelsX(rect.right);
    rect.top = ToPixelsY(rect.top);
    rect.bottom = ToPixelsY(rect.bottom);
}
