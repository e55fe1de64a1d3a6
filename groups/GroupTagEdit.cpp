#include "groups/GroupTagEdit.h"

#include "platform/win/dialogs/ModalWindowOpen.h"

GroupTagEdit::GroupTagEdit() {
    ON_WM_KILLFOCUS(&GroupTagEdit::OnLeave);
}

void GroupTagEdit::ShowBlank(bool blank) {
    m_blank = blank;
    m_told = false;
    if (blank)
        SetWindowText("");
    SetReadOnly(blank ? TRUE : FALSE);
}

bool GroupTagEdit::AcceptsChar(UINT ch) {
    if (!m_blank)
        return HEditQVTag::AcceptsChar(ch);
    if (!m_told && m_refusal) {
        m_told = true;
        m_refusal();
    }
    return false;
}

// The box that told takes the keyboard away while it is open, and gives it
// back: only a move to another control is a leave.
void GroupTagEdit::OnLeave(CWnd* newFocus) {
    if (newFocus != nullptr && !IsModalWindowOpen())
        m_told = false;
    HEditBase::OnKillFocus(newFocus);
}
