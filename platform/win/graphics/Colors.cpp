/*
 * Answers system colours from the application's Qt palette and hands out brushes. Stock brushes
 * are shared entries of a static table, while CreateSolidBrush allocates one that has to be given
 * back to DeleteObject, which tells the two apart by address. CBrush owns one allocated brush and
 * releases it the same way.
 */
#include "platform/win/graphics/Colors.h"

#include <QApplication>
#include <QPalette>

namespace {

COLORREF FromQt(const QColor& c) {
    return RGB(static_cast<unsigned>(c.red()), static_cast<unsigned>(c.green()),
               static_cast<unsigned>(c.blue()));
}

// The position is the stock id (0 white, 4 black, 5 hollow), since GetStockObject indexes straight
// into the table; the order must stay.
HBRUSH__ g_stock[] = {{RGB(255, 255, 255), false}, {RGB(192, 192, 192), false}, {RGB(128, 128, 128), false},
                      {RGB(64, 64, 64), false},    {RGB(0, 0, 0), false},       {0, true}};

bool IsStock(HBRUSH brush) {
    return brush >= std::begin(g_stock) && brush < std::end(g_stock);
}

} // namespace

COLORREF GetSysColor(int index) {
    // Read anew on each call, so a changed palette shows in the next answer.
    QPalette palette = QApplication::palette();
    switch (index) {
    case COLOR_WINDOW:
        return FromQt(palette.color(QPalette::Base));
    case COLOR_WINDOWTEXT:
        return FromQt(palette.color(QPalette::Text));
    case COLOR_BTNFACE:
        return FromQt(palette.color(QPalette::Button));
    case COLOR_GRAYTEXT:
        return FromQt(palette.color(QPalette::Disabled, QPalette::WindowText));
    case COLOR_BTNTEXT:
        return FromQt(palette.color(QPalette::ButtonText));
    case COLOR_HIGHLIGHT:
        return FromQt(palette.color(QPalette::Highlight));
    case COLOR_HIGHLIGHTTEXT:
    case COLOR_CAPTIONTEXT:
        return FromQt(palette.color(QPalette::HighlightedText));
    // The toolkit has no title-bar colours of its own: a caption strip is
    // drawn in the selection colours, as the active title bar is.
    case COLOR_ACTIVECAPTION:
        return FromQt(palette.color(QPalette::Highlight));
    default:
        return FromQt(palette.color(QPalette::WindowText));
    }
}

HBRUSH GetStockObject(int brush) {
    return brush >= 0 && brush < static_cast<int>(std::size(g_stock)) ? &g_stock[brush] : nullptr;
}

HBRUSH CreateSolidBrush(COLORREF color) {
    return new HBRUSH__{color, false};
}

BOOL DeleteObject(HBRUSH brush) {
    // Stock brushes are static objects, and deleting one would be undefined behaviour.
    if (!brush || IsStock(brush))
        return FALSE;
    delete brush;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    // A brush already held is kept and the call refused, as overwriting the pointer would leak it;
    // DeleteObject has to come first.
    if (m_brush)
        return FALSE;
    m_brush = ::CreateSolidBrush(color);
    return TRUE;
}

BOOL CBrush::DeleteObject() {
    BOOL deleted = ::DeleteObject(m_brush);
    // Cleared so that a second call, or the destructor after an explicit one, finds null and frees
    // nothing twice.
    m_brush = nullptr;
    return deleted;
}
