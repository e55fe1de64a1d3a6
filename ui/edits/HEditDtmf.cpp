/*
 * Converts between DTMF text and codes, a character's code being its index in kDtmfDigits.
 * FilterChar admits only characters that have a code, and a changed text is upper-cased on leaving
 * the edit. GetDtmfEditCodes and SetDtmfEditCodes carry the text to and from the caller's bytes
 * and stay within the size they are given.
 */
#include "ui/edits/HEditDtmf.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr std::uint8_t kNoDtmfCode = 0xFF;
constexpr const char* kDtmfDigits = "0123456789ABCD*#";
constexpr std::uint8_t kLastDtmfCode = 15;

std::uint8_t DtmfCode(char c) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // strchr also finds the terminating zero of the string, so a zero character is kept out; it
    // would otherwise get code 16.
    const char* found = upper ? std::strchr(kDtmfDigits, upper) : nullptr;
    return found ? static_cast<std::uint8_t>(found - kDtmfDigits) : kNoDtmfCode;
}

} // namespace

UINT HEditDtmf::FilterChar(UINT ch) {
    const bool accepted =
        IsDecimalDigit(ch) || (ch >= 'A' && ch <= 'D') || (ch >= 'a' && ch <= 'd') || ch == '*' || ch == '#';
    return accepted ? ch : 0;
}

std::string ToUpperText(const std::string& text) {
    std::string upper;
    for (const char c : text) {
        if (DtmfCode(c) == kNoDtmfCode)
            return {};
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return upper;
}

std::string HEditDtmf::NormalizedOnLeave(const std::string& typed) const {
    return ToUpperText(typed);
}

void GetDtmfEditCodes(std::uint8_t* codes, std::size_t size, CWnd* edit) {
    if (!codes || !edit)
        return;
    const std::string text = edit->GetWindowText();
    const std::size_t count = std::min(text.size(), size);
    for (std::size_t i = 0; i < count; ++i)
        codes[i] = DtmfCode(text[i]);
}

void SetDtmfEditCodes(CEdit* edit, const std::uint8_t* codes, std::size_t count) {
    if (!edit || !codes)
        return;
    const std::size_t length = std::min<std::size_t>(edit->GetLimitText(), count);
    std::string text;
    // The length is tested before the code is read, which keeps the loop inside the caller's
    // array. The codes 1, 12, 255 give 1C.
    for (std::size_t i = 0; i < length && codes[i] <= kLastDtmfCode; ++i)
        text += kDtmfDigits[codes[i]];
    edit->SetWindowText(text);
}
