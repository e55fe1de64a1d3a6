/*
 * Filters typing into a sub-audio text by caret position. In the two prefix places only C or D has
 * an effect, and the typed character itself is swallowed because the prefix is written whole.
 * Later places go to the code filter when the text begins with D, otherwise to the tone filter; 0
 * refuses the character.
 */
#include "ui/edits/HEditSubAudio.h"

#include <cctype>

namespace {

constexpr int kPrefixLength = 2;
constexpr int kLastCodeDigit = 4;       // "D-" and three octal digits
constexpr std::size_t kMaxCodeTail = 5; // characters after the caret
constexpr int kToneDigitOnly = 6;

bool IsOctalDigit(UINT ch) {
    return ch >= '0' && ch <= '7';
}

} // namespace

UINT HEditSubAudio::FilterChar(UINT ch) {
    const int caret = CaretPosition();
    const std::string text = GetWindowText();
    if (caret < kPrefixLength) {
        const int kind = ch < 128 ? std::toupper(static_cast<int>(ch)) : 0;
        if (kind == 'C' || kind == 'D') {
            ReplaceText(kind == 'C' ? "C-" : "D-");
            SetSel(kPrefixLength, kPrefixLength);
        }
        return 0;
    }
    if (!text.empty() && text[0] == 'D')
        return FilterCodeChar(ch, caret, text.size());
    return FilterToneChar(ch, caret);
}

UINT HEditSubAudio::FilterCodeChar(UINT ch, int caret, std::size_t length) const {
    // At most five characters may follow the caret: in a text of eight, caret 2 leaves 6 and is
    // refused, caret 3 leaves 5 and passes.
    if (length > static_cast<std::size_t>(caret) && length - static_cast<std::size_t>(caret) > kMaxCodeTail)
        return 0;
    if (caret <= kLastCodeDigit)
        return IsOctalDigit(ch) ? ch : 0;
    const bool accepted = IsOctalDigit(ch) || ch == 'N' || ch == 'I' || (ch == 'B' && !m_excludeB);
    return accepted ? ch : 0;
}

UINT HEditSubAudio::FilterToneChar(UINT ch, int caret) {
    // In "C-100.0" place 6 is the digit after the point.
    if (caret == kPrefixLength || caret == kToneDigitOnly)
        return IsDecimalDigit(ch) ? ch : 0;
    return (IsDecimalDigit(ch) || ch == '.' || ch == ',') ? ch : 0;
}
