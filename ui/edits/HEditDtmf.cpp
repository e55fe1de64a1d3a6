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
    const char* found = upper ? std::strchr(kDtmfDigits, upper) : nullptr;
    return found ? static_cast<std::uint8_t>(found - kDtmfDigits) : kNoDtmfCode;
}

} // namespace

UINT HEditDtmf::FilterChar(UINT ch) {
    const bool accepted =
        IsDecimalDigit(ch) || (ch >= 'A' && ch <= 'D') || (ch >= 'a' && ch <= 'd') || ch == '*' || ch == '#';
    return accepted ? ch : 0;
}

void HEditDtmf::OnKillFocus(CWnd* newFocus) {
    std::string text = GetWindowText();
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    SetWindowText(text);
    HEditBase::OnKillFocus(newFocus);
}

void GetDtmfEditCodes(std::uint8_t* codes, CWnd* edit) {
    if (!codes || !edit)
        return;
    const std::string text = edit->GetWindowText();
    if (text.size() > kDtmfEditMaxDigits)
        return;
    std::fill(codes, codes + text.size(), 0);
    for (std::size_t i = 0; i < text.size(); ++i)
        codes[i] = DtmfCode(text[i]);
}

void SetDtmfEditCodes(CEdit* edit, const std::uint8_t* codes, std::size_t count) {
    if (!edit || !codes)
        return;
    const std::size_t length = std::min<std::size_t>(edit->GetLimitText(), count);
    std::string text;
    for (std::size_t i = 0; i < length && codes[i] <= kLastDtmfCode; ++i)
        text += kDtmfDigits[codes[i]];
    edit->SetWindowText(text);
}
