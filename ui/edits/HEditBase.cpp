/*
 * Filters what is typed or pasted into an edit and brings its text into the format's range. OnChar
 * and PasteFiltered both ask AcceptsChar, which hands the char modes it does not know to the
 * virtual FilterChar. NormalizeText writes back what NormalizedText returns, here the result of
 * ClampToFormat. When a changed edit loses the focus, NormalizedOnLeave runs first, then the
 * default handling, then AfterLeave. Until SetFormat is called, the default format accepts every
 * character and checks no range.
 */
#include "ui/edits/HEditBase.h"

#include "platform/sys/core/CodePage.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/win/messages/Clipboard.h"
#include "platform/win/messages/Keyboard.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

bool IsHexDigit(UINT ch) {
    return IsDecimalDigit(ch) || (ch >= 'A' && ch <= 'F') || (ch >= 'a' && ch <= 'f');
}

// Every mode but hexadecimal and octal reads in base 10, so a leading zero means nothing special:
// 010 is ten.
int NumberBase(int charMode) {
    return charMode == kCharModeHex ? 16 : charMode == kCharModeOctal ? 8 : 10;
}

// Short hexadecimal fields hold 8- or 16-bit values.
int HexFieldBits(int maxLength) {
    return maxLength <= 2 ? 8 : maxLength <= 4 ? 16 : 32;
}

// Reads the low bits of the field's width as two's complement. In two digits FF is 255, which is
// not below 128, so it becomes 255 - 256 = -1, while 7F stays 127.
long long SignExtendHex(long long value, int maxLength) {
    const int bits = HexFieldBits(maxLength);
    value &= (1LL << bits) - 1;
    return value >= (1LL << (bits - 1)) ? value - (1LL << bits) : value;
}

// Hexadecimal text with as many digits as the field holds. A negative bound
// is written in the field's own width (80 for -128 in two digits, FF80 in
// four), the width the text is read back in.
std::string FormatHex(long long value, int maxLength) {
    // Only a negative value is cut to the field's width; without the mask its 64-bit form would
    // print sixteen digits. For -2 in two digits the mask is FF and the result FE.
    const auto bits = value < 0 ? (1ull << HexFieldBits(maxLength)) - 1 : ~0ull;
    const unsigned long long digits = static_cast<unsigned long long>(value) & bits;
    if (maxLength <= 1)
        return FormatString("%llX", digits);
    // The width pads but never cuts: 10 with maxLength 4 gives 000A, and 300 with maxLength 2
    // gives 12C.
    return FormatString("%0*llX", maxLength <= 8 ? maxLength : 2, digits);
}

std::string FormatBound(double bound, int charMode, int maxLength) {
    // The cast drops a fraction towards zero, so a bound of 12.7 is written as 12.
    const auto value = static_cast<long long>(bound);
    switch (charMode) {
    case kCharModeHex:
        return FormatHex(value, maxLength);
    case kCharModeOctal:
        return FormatString("%o", static_cast<unsigned>(value));
    default:
        return FormatString("%lld", value);
    }
}

} // namespace

bool IsDecimalDigit(UINT ch) {
    return ch >= '0' && ch <= '9';
}

bool ParseWholeDouble(const std::string& text, double* value) {
    if (text.empty())
        return false;
    char* end = nullptr;
    *value = std::strtod(text.c_str(), &end);
    // A partial read leaves end at the first unused character, so 12x fails. An exponent is part
    // of a number to strtod: 1e3 parses as 1000.
    return end && *end == '\0';
}

bool ParseWholeLong(const std::string& text, int base, long long* value) {
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtoll reports an overflow through errno and does not reset it on success, so an older
    // error has to be cleared first or a good number would be refused.
    errno = 0;
    *value = std::strtoll(text.c_str(), &end, base);
    return end && *end == '\0' && errno == 0;
}

HEditBase::HEditBase() {
    ON_WM_CHAR(&HEditBase::OnChar);
    ON_WM_KILLFOCUS(&HEditBase::OnKillFocus);
    // HandlePaste only calls the virtual OnPaste, so a derived edit changes pasting by overriding
    // that and registers nothing itself.
    ON_MESSAGE(WM_PASTE, &HEditBase::HandlePaste);
}

void HEditBase::OnChar(UINT ch, UINT, UINT) {
    // Enter and Escape are no text: they go on, so that an edit working as a
    // grid's cell editor ends the edit as the grid's own editor does.
    const bool unfiltered =
        ch == VK_BACK || ch == VK_TAB || ch == VK_RETURN || ch == VK_ESCAPE || GetKeyState(VK_CONTROL) < 0;
    if (!unfiltered && !AcceptsChar(ch))
        return;
    // Tab has passed the filter but ends here, before the default handling could insert it.
    if (ch == VK_TAB)
        return;
    Default();
    Invalidate(TRUE);
    UpdateWindow();
}

void HEditBase::OnKillFocus(CWnd*) {
    if (!GetModify()) {
        Default();
        return;
    }
    const std::string typed = GetWindowText();
    const std::string normalized = NormalizedOnLeave(typed);
    if (normalized != typed)
        ReplaceText(normalized);
    // GetModify is asked again after this call, because handling the focus loss can change the
    // flag.
    Default();
    // A text the parent kept as the user's (it could not take it yet) stays
    // as the user left it.
    if (!GetModify())
        AfterLeave();
}

UINT HEditBase::FilterChar(UINT ch) {
    return ch;
}

void HEditBase::SetFormat(const HEditFormat& format) {
    m_format = format;
    LimitText(format.maxLength);
}

bool HEditBase::AcceptsChar(UINT ch) {
    switch (m_format.charMode) {
    case kCharModeAny:
        return true;
    case kCharModeDecimal:
        // The minus is judged without its position, so 1-2 can be typed; it does not parse, and
        // ClampToFormat replaces it with min when there is a range.
        return IsDecimalDigit(ch) || (ch == '-' && m_allowNegative);
    case kCharModeHex:
        return IsHexDigit(ch);
    case kCharModeOctal:
        return ch >= '0' && ch <= '7';
    case kCharModeAscii:
        return ch < 128;
    default:
        // Only zero or nonzero counts: OnChar passes on the original message, not the value
        // returned here.
        return FilterChar(ch) != 0;
    }
}

bool HEditBase::NormalizeText() {
    const std::string text = GetWindowText();
    const std::string normalized = NormalizedText(text);
    if (normalized == text)
        return true;
    SetWindowText(normalized);
    return false;
}

std::string ClampToFormat(const std::string& text, const HEditFormat& format) {
    if ((format.min == 0 && format.max == 0) || text.empty())
        return text;
    long long value = 0;
    const bool parsed = ParseWholeLong(text, NumberBase(format.charMode), &value);
    if (parsed && format.charMode == kCharModeHex && format.min < 0)
        value = SignExtendHex(value, format.maxLength);
    const double number = static_cast<double>(value);
    // A text in range goes back exactly as typed, leading zeros and letter case included.
    if (parsed && number >= format.min && number <= format.max)
        return text;
    // With a range of 1 to 10, 0 gives 1, 25 gives 10, and 5x, which does not parse, gives 1.
    const double bound = (!parsed || number < format.min) ? format.min : format.max;
    return FormatBound(bound, format.charMode, format.maxLength);
}

bool HEditBase::TextParses() const {
    long long value = 0;
    return ParseWholeLong(GetWindowText(), NumberBase(m_format.charMode), &value);
}

// The control's text limit holds back the user's input, not a text the program sets, so such a
// text is cut here.
void HEditBase::TruncateToLimit() {
    const std::string text = GetWindowText();
    if (m_format.maxLength > 0 && static_cast<int>(text.size()) > m_format.maxLength)
        SetWindowText(text.substr(0, static_cast<std::size_t>(m_format.maxLength)));
}

LRESULT HEditBase::OnPaste(WPARAM, LPARAM) {
    if (m_format.charMode == kCharModeAny)
        return Default();
    PasteFiltered();
    return 0;
}

void HEditBase::PasteFiltered() {
    std::string text = GetClipboardText();
    // Without a line break the search returns npos, and substr keeps the whole text.
    text = text.substr(0, text.find_first_of("\r\n"));
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The step through unsigned char keeps a byte above 127 from being sign-extended into a
        // huge code.
        UINT ch = static_cast<unsigned char>(text[i]);
        // A lead byte and the byte after it are judged and inserted as one character, the lead
        // byte in the high half: 82 and A0 make 82A0.
        if (IsDBCSLeadByte(static_cast<unsigned char>(ch)) && i + 1 < text.size())
            ch = (ch << 8) | static_cast<unsigned char>(text[++i]);
        // Each accepted character is inserted before the next is judged, so a filter that looks at
        // the text or the caret sees what it would see during typing.
        if (AcceptsChar(ch))
            InsertChar(ch);
    }
    Invalidate(TRUE);
    UpdateWindow();
}

// Goes to the control's own handling instead of OnChar, so the filter and the redraw do not run
// here; PasteFiltered does both.
void HEditBase::InsertChar(UINT ch) {
    DefWindowProc(WM_CHAR, ch, 0);
}

// With a selection this is its start, where a typed character would go.
int HEditBase::CaretPosition() const {
    int start = 0, end = 0;
    GetSel(start, end);
    return start;
}

void NormalizeToMultiple(HEditBase* edit, int unit) {
    if (!edit)
        return;
    edit->NormalizeText();
    long long number = 0;
    // Integer division drops the remainder: 57 with a unit of 10 gives 5 * 10 = 50. The unit is a
    // divisor and must not be 0. A text that does not parse stays as it is.
    if (ParseWholeLong(edit->GetWindowText(), 10, &number))
        edit->SetWindowText(std::to_string(number / unit * unit));
}

void PadEditWithZeros(CEdit* edit) {
    if (!edit)
        return;
    const std::string text = edit->GetWindowText();
    const std::size_t limit = edit->GetLimitText();
    // With a limit of 5, 42 becomes 00042; an empty text becomes all zeros.
    if (text.size() < limit)
        edit->SetWindowText(std::string(limit - text.size(), '0') + text);
}
