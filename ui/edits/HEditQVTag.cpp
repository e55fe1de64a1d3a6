#include "ui/edits/HEditQVTag.h"

#include "data/image/QVTagString.h"
#include "share/text/MultiLangTagCharRule.h"

void HEditQVTag::SetFormat(const HEditFormat& format) {
    HEditBase::SetFormat(format);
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
    if (start == end && QVTagString::FromText(GetWindowText()).length >= m_format.maxLength)
        return false;
    return HEditBase::AcceptsChar(ch);
}

void HEditQVTag::OnKillFocus(CWnd* newFocus) {
    SetWindowText(QVTagString(GetWindowText(), m_format.maxLength).GetText());
    HEditBase::OnKillFocus(newFocus);
}
