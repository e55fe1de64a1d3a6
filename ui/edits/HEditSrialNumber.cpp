/*
 * Accepts a serial number of digits with a month letter in second place. Typed characters are
 * judged one by one by the caret's position, while a paste is taken whole or not at all.
 */
#include "ui/edits/HEditSrialNumber.h"

#include "platform/win/messages/Clipboard.h"

#include <cctype>

namespace {

constexpr std::size_t kSerialNumberLength = 8;
constexpr int kMonthPosition = 1;

bool IsMonthLetter(int c) {
    const int upper = std::toupper(c);
    // Letters in either case count; A, O, P and those after S are refused.
    return (upper >= 'B' && upper <= 'N') || (upper >= 'Q' && upper <= 'S');
}

// The clipboard's CF_TEXT of a copied line ends in CR LF; text from other
// programs on this system ends in LF alone.
std::string WithoutTrailingLineBreak(std::string text, std::size_t limit) {
    if (text.size() == limit + 2)
        text.resize(limit);
    else if (text.size() == limit + 1 && text.back() == '\n')
        text.resize(limit);
    return text;
}

} // namespace

UINT HEditSrialNumber::FilterChar(UINT ch) {
    // toupper and isdigit are defined only for unsigned char values and EOF, so larger codes are
    // refused first.
    if (ch >= 128)
        return 0;
    const int c = static_cast<int>(ch);
    // Positions count from 0, so this is the caret behind the first character.
    if (CaretPosition() == kMonthPosition)
        return IsMonthLetter(c) ? ch : 0;
    return (std::isdigit(c) || (c == '-' && m_allowNegative)) ? ch : 0;
}

LRESULT HEditSrialNumber::OnPaste(WPARAM, LPARAM) {
    const std::size_t limit = GetLimitText();
    const std::string text = WithoutTrailingLineBreak(GetClipboardText(), limit);
    // The text has to match both the edit's limit and the fixed serial number length, so a paste
    // succeeds only where the limit is 8.
    if (text.size() == limit && IsSerialNumberText(text))
        ReplaceText(text);
    return 0;
}

bool IsSerialNumberText(const std::string& text) {
    if (text.size() != kSerialNumberLength)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int c = static_cast<unsigned char>(text[i]);
        // 1B234567 passes; A1234567 fails at position 0, and 11234567 at position 1.
        if (i == kMonthPosition ? !IsMonthLetter(c) : !std::isdigit(c))
            return false;
    }
    return true;
}
