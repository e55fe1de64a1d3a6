#pragma once
// The edit of a tag name (char mode 11): characters the active tag-character
// rule allows, at most maxLength tag characters, and on leaving the text as
// the radio will show it, padded to maxLength.
#include "ui/edits/HEditBase.h"

class HEditQVTag : public HEditBase {
public:
    // Limits the text to twice maxLength (a tag character may take two bytes).
    void SetFormat(const HEditFormat& format) override;
    // The rule's Filter of a character the rule allows; 0 otherwise.
    UINT FilterChar(UINT ch) override;
    // The same for a character typed into any other tag editor, such as a
    // grid's cell editor.
    static UINT FilterTagChar(UINT ch);
    // The tag of fixed length maxLength written back, then the default processing.
    void OnKillFocus(CWnd* newFocus) override;

protected:
    // With no selection, a full tag takes nothing more, unless it ends in
    // blanks: those pad a shorter tag (as every stored tag is shown), and
    // the last of them makes room for the character.
    bool AcceptsChar(UINT ch) override;

private:
    // Drops the last of the blanks that end the text; a caret among them
    // moves to where they start, behind the tag's last character. False
    // when the text does not end in a blank.
    bool GiveUpPaddingBlank();
};
