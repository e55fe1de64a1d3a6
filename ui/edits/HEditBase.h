#pragma once
// Base of the program's own edits: typed characters pass the filter of the
// edit's format (HEditFormat) or are dropped without a word, a paste goes
// through the same filter, and NormalizeText brings a number into the
// format's range. Derived edits add the rules of particular radio values
// through FilterChar and their own focus and normalising steps.
#include "platform/win/controls/CEdit.h"
#include "ui/edits/HEditFormat.h"

#include <string>

// A whole number of the format's char mode brought into its range: min for a
// text that does not parse completely or lies below it, max above it; an
// empty text, or a format without a range, stays as it is.
std::string ClampToFormat(const std::string& text, const HEditFormat& format);

class HEditBase : public CEdit {
public:
    HEditBase();

    // WM_CHAR: Backspace, Tab, Enter, Escape and Ctrl combinations pass
    // unfiltered (Tab is never inserted); other characters by the char mode. An accepted
    // character is inserted as typed and the edit redrawn at once.
    virtual void OnChar(UINT ch, UINT repeat, UINT flags);
    // WM_KILLFOCUS. Leaving a text the user did not change (GetModify)
    // does nothing more: no normalising, and the parent hears nothing. A
    // changed text is first brought into the edit's form (NormalizedOnLeave),
    // then the parent hears EN_KILLFOCUS, then AfterLeave runs unless the
    // parent kept the text as the user's.
    void OnKillFocus(CWnd* newFocus);
    // The rule of the char modes the base does not know; 0 rejects. The
    // base passes every character.
    virtual UINT FilterChar(UINT ch);
    // Copies the row and limits the text to its maxLength.
    virtual void SetFormat(const HEditFormat& format);
    // Writes the text NormalizedText makes of it back; true when nothing
    // changed.
    virtual bool NormalizeText();
    // Whether the whole text reads as a number of the char mode (an empty
    // text does not); a screen leaves its value alone for one that does not.
    virtual bool TextParses() const;

    // Cuts the text to maxLength characters (no cut for maxLength 0).
    void TruncateToLimit();

    const HEditFormat& GetFormat() const { return m_format; }
    // Set by the screen on edits that may hold negative values.
    void SetAllowNegative(bool allow) { m_allowNegative = allow; }
    bool AllowsNegative() const { return m_allowNegative; }

protected:
    // The text in the edit's rule: the base clamps a whole number to the
    // range (ClampToFormat).
    virtual std::string NormalizedText(const std::string& text) const {
        return ClampToFormat(text, m_format);
    }
    // The user's changed text in the form the edit keeps (the base keeps it
    // as typed). The parent hears of the result only when it still differs
    // from the text the program showed.
    virtual std::string NormalizedOnLeave(const std::string& typed) const { return typed; }
    // After the parent took a changed text.
    virtual void AfterLeave() {}
    // Whether the typing rule takes a character that is not Backspace, Tab
    // or a Ctrl combination. Pasted characters are asked one by one.
    virtual bool AcceptsChar(UINT ch);
    // WM_PASTE: in char mode 0 the default paste; otherwise PasteFiltered.
    virtual LRESULT OnPaste(WPARAM wParam, LPARAM lParam);
    // The clipboard's first line inserted character by character as if
    // typed: AcceptsChar decides each one.
    void PasteFiltered();
    // Inserts the character at the caret as the control does for a typed one.
    void InsertChar(UINT ch);
    int CaretPosition() const;

    HEditFormat m_format;
    bool m_allowNegative = false;

private:
    LRESULT HandlePaste(WPARAM wParam, LPARAM lParam) { return OnPaste(wParam, lParam); }
};

// Prefixes "0" until the text is as long as the edit's text limit.
void PadEditWithZeros(CEdit* edit);

// Brings the edit's number into its range (NormalizeText), then down to a
// whole multiple of unit: a duration the radio keeps in units of 10 ms.
void NormalizeToMultiple(HEditBase* edit, int unit);

// Helpers the derived edits share.
bool IsDecimalDigit(UINT ch);
// The text read as a number with strtod or strtol; false unless every
// character was used (an empty text never parses).
bool ParseWholeDouble(const std::string& text, double* value);
bool ParseWholeLong(const std::string& text, int base, long long* value);
