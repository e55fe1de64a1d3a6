/*
 * Applies one character rule to typing and pasting, whatever the char mode.
 */
#include "ui/edits/HEditPage.h"

#include <cctype>

bool HEditPage::AcceptsChar(UINT ch) {
    // The ctype functions take only unsigned char values and EOF, so larger codes must end here.
    if (ch >= 128)
        return false;
    const int c = static_cast<int>(ch);
    return std::iscntrl(c) || std::isxdigit(c) || c == 'p' || c == 'P';
}

void HEditPage::OnChar(UINT ch, UINT, UINT) {
    if (AcceptsChar(ch))
        Default();
}

LRESULT HEditPage::OnPaste(WPARAM, LPARAM) {
    PasteFiltered();
    return 0;
}
