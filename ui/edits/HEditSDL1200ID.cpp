/*
 * Brings an ID into its hexadecimal range, by NormalizeText and on leaving alike. Flag B takes
 * precedence over flag A; with neither set, the text is upper-cased and a text containing F is
 * emptied, which the clamp then leaves empty.
 */
#include "ui/edits/HEditSDL1200ID.h"

#include <cctype>

std::string HEditSDL1200ID::NormalizedText(const std::string& shown) const {
    std::string text = shown;
    // A copy, so that the changed mode and max stay out of m_format.
    HEditFormat hex = m_format;
    // The ID is hexadecimal whatever the edit's own char mode says.
    hex.charMode = kCharModeHex;
    if (m_flagB) {
        hex.max = 65535;
        return ClampToFormat(text, hex);
    }
    if (m_flagA) {
        text = ClampToFormat(text, hex);
        // The clamp comes first, so a bound it writes is changed as well: E123 becomes D123.
        if (!text.empty() && text[0] == 'E')
            text[0] = 'D';
        return text;
    }
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The upper-casing before this lets a small f be found too.
    if (text.find('F') != std::string::npos)
        text.clear();
    return ClampToFormat(text, hex);
}

UINT HEditSDL1200ID::FilterChar(UINT ch) {
    if (ch == 'F' || ch == 'f')
        return m_flagA ? ch : 0;
    const bool hex = (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'E') || (ch >= 'a' && ch <= 'e');
    return hex ? ch : 0;
}

std::string HEditSDL1200ID::NormalizedOnLeave(const std::string& typed) const {
    return NormalizedText(typed);
}
