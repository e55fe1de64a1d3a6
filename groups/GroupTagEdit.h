#pragma once
// The group information pane's Group TAG. While the data do not hold the
// shown group's tag (the block of the group's record or of its custom tag
// is not held), the field is blank: it shows nothing, takes no typing and
// looks read-only, and the first character typed into it says why, once
// until the keyboard leaves it for another control (the box's own visit
// does not count) or another group is shown.
#include "ui/edits/HEditQVTag.h"

#include <functional>
#include <utility>

class GroupTagEdit : public HEditQVTag {
public:
    GroupTagEdit();

    // The field as the shown group's tag has it: blank (emptied, read-only)
    // or taking typing again.
    void ShowBlank(bool blank);
    bool IsBlank() const { return m_blank; }
    // What the field does when typed into while blank.
    void SetRefusal(std::function<void()> refusal) { m_refusal = std::move(refusal); }

protected:
    bool AcceptsChar(UINT ch) override;

private:
    void OnLeave(CWnd* newFocus);

    bool m_blank = false;
    bool m_told = false;
    std::function<void()> m_refusal;
};
