#pragma once
// The edit of a tag name (char mode 11): characters the active tag-character
// rule allows, at most maxLength tag characters, and on leaving the text as
// the radio will show it, padded to maxLength.
#include "ui/edits/HEditBase.h"

class HEditQVTag : public HEditBase {
public:
    HEditQVTag();

    // Limits the text to twice maxLength (a tag character may take two bytes).
    void SetFormat(const HEditFormat& format) override;
    // The rule's Filter of a character the rule allows; 0 otherwise.
    UINT FilterChar(UINT ch) override;
    // The same for a character typed into any other tag editor, such as a
    // grid's cell editor.
    static UINT FilterTagChar(UINT ch);
    // The text as the tag the radio will show, padded to maxLength: what
    // leaving the edit makes of it.
    std::string TagText() const { return NormalizedOnLeave(GetWindowText()); }

protected:
    // A changed text is kept as the tag of fixed length maxLength the radio shows.
    std::string NormalizedOnLeave(const std::string& typed) const override;
    // The padding of the text left.
    void AfterLeave() override;
    // With no selection, a full tag takes nothing more, unless it ends in
    // padding: the blanks a text set into the edit ended with (a stored tag
    // is shown padded to its length) make room for what is typed, one each.
    bool AcceptsChar(UINT ch) override;

private:
    // WM_SETTEXT: the text's closing blanks are its padding.
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    int ClosingBlanks() const;
    // Drops the last blank of the padding; a caret in the padding moves to
    // where it starts, behind the typed text. False without padding.
    bool GiveUpPaddingBlank();

    // How many of the closing blanks are padding rather than typed.
    int m_padding = 0;
};
