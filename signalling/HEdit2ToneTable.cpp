/*
 * Keeps the text colour of an edit and puts the window text colour back whenever EN_CHANGE reports
 * new text.
 */
#include "signalling/HEdit2ToneTable.h"

#include "platform/sys/core/SystemColors.h"

HEdit2ToneTable::HEdit2ToneTable() : m_textColor(GetSysColor(COLOR_WINDOWTEXT)) {
    ON_CONTROL_REFLECT(EN_CHANGE, &HEdit2ToneTable::OnTextChange);
}

void HEdit2ToneTable::SetTextColor(COLORREF color) {
    m_textColor = color;
    if (GetSafeHwnd())
        Invalidate();
}

void HEdit2ToneTable::OnTextChange() {
    SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
}
