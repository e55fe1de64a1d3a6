/*
 * Sets a control's text and background colours and returns a background brush, created on first
 * use and then kept.
 */
#include "digital/contacts/CaptionStrip.h"

#include "platform/sys/core/SystemColors.h"
#include "platform/win/graphics/CDC.h"

HBRUSH CaptionStrip::Paint(CDC* dc) {
    const COLORREF back = GetSysColor(COLOR_ACTIVECAPTION);
    dc->SetTextColor(GetSysColor(COLOR_CAPTIONTEXT));
    dc->SetBkColor(back);
    if (!m_brush.GetSafeHandle())
        m_brush.CreateSolidBrush(back);
    return m_brush;
}
