/*
 * Lets the user type into a tag that is shown padded with blanks. A text set by the program passes
 * OnSetText, which counts its closing blanks in m_padding; AcceptsChar gives one up when a full
 * tag is to take another character. Leaving a changed edit pads the text again and counts anew.
 */
#include "ui/edits/HEditQVTag.h"

#include "data/image/QVTagString.h"
#include "share/text/MultiLangTagCharRule.h"

#include <algorithm>

HEditQVTag::HEditQVTag() {
    ON_MESSAGE(WM_SETTEXT, &HEditQVTag::OnSetText);
}

void HEditQVTag::SetFormat(const HEditFormat& format) {
    HEditBase::SetFormat(format);
    // Replaces the limit the base has just set, so it must follow that call.
    LimitText(2 * format.maxLength);
}

UINT HEditQVTag::FilterChar(UINT ch) {
    return FilterTagChar(ch);
}

UINT HEditQVTag::FilterTagChar(UINT ch) {
    const auto c = static_cast<TagChar>(ch);
    if (!g_TagCharRule || !g_TagCharRule->IsAllowed(c))
        return 0;
    return g_TagCharRule->Filter(c);
}

bool HEditQVTag::AcceptsChar(UINT ch) {
    int start = 0, end = 0;
    GetSel(start, end);
    // A selection is about to be replaced, so the length matters only without one.
    if (start == end && QVTagString::FromText(GetWindowText()).length >= m_format.maxLength &&
        !GiveUpPaddingBlank())
        return false;
    return HEditBase::AcceptsChar(ch);
}

bool HEditQVTag::GiveUpPaddingBlank() {
    // The user may have deleted closing blanks since the last count, so it is cut to those still
    // there.
    m_padding = std::min(m_padding, ClosingBlanks());
    if (m_padding == 0)
        return false;
    const int caret = CaretPosition();
    int first = 0, length = 0;
    // Selecting everything and reading the selection back gives the text's length in the control's
    // own positions.
    SetSel(0, -1);
    GetSel(first, length);
    SetSel(length - 1, length);
    ReplaceSel("");
    --m_padding;
    // For AB with four blanks and the caret at 4, length is 6 and m_padding drops to 3, so typed
    // is 6 - 1 - 3 = 2 and the caret moves there.
    const int typed = length - 1 - m_padding; // where the padding starts
    const int place = std::min(caret, typed);
    SetSel(place, place);
    return true;
}

LRESULT HEditQVTag::OnSetText(WPARAM, LPARAM) {
    const LRESULT result = Default();
    // Counted after Default, when the new text is in place.
    m_padding = ClosingBlanks();
    return result;
}

int HEditQVTag::ClosingBlanks() const {
    const std::string text = GetWindowText();
    const std::size_t used = text.find_last_not_of(' ') + 1; // 0 for blanks only
    return static_cast<int>(text.size() - used);
}

std::string HEditQVTag::NormalizedOnLeave(const std::string& typed) const {
    return QVTagString(typed, m_format.maxLength).GetText();
}

void HEditQVTag::AfterLeave() {
    m_padding = ClosingBlanks();
}
