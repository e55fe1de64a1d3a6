#include "ui/edits/HEditSDL1200ID.h"

#include <cctype>

bool HEditSDL1200ID::NormalizeText() {
    const std::string before = GetWindowText();
    if (m_flagB) {
        const double max = m_format.max;
        m_format.max = 65535;
        NormalizeHex();
        m_format.max = max;
    } else if (m_flagA) {
        NormalizeHex();
        std::string text = GetWindowText();
        if (!text.empty() && text[0] == 'E')
            text[0] = 'D';
        SetWindowText(text);
    } else {
        std::string text = GetWindowText();
        for (char& c : text)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (text.find('F') != std::string::npos)
            text.clear();
        SetWindowText(text);
        NormalizeHex();
    }
    return GetWindowText() == before;
}

// The ID is hexadecimal whatever the edit's own char mode says.
void HEditSDL1200ID::NormalizeHex() {
    const int mode = m_format.charMode;
    m_format.charMode = kCharModeHex;
    HEditBase::NormalizeText();
    m_format.charMode = mode;
}

UINT HEditSDL1200ID::FilterChar(UINT ch) {
    if (ch == 'F' || ch == 'f')
        return m_flagA ? ch : 0;
    const bool hex = (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'E') || (ch >= 'a' && ch <= 'e');
    return hex ? ch : 0;
}

void HEditSDL1200ID::OnKillFocus(CWnd* newFocus) {
    NormalizeText();
    HEditBase::OnKillFocus(newFocus);
}
