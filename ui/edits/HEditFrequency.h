#pragma once
// The edit of a frequency in MHz (char mode 5): one decimal separator, at
// most the allowed number of decimals while typing, an optional typing
// range, and on leaving the value rounded to 10 Hz and written with the
// screen's printf format ("%.5f").
#include "ui/edits/HEditBase.h"

class HEditFrequency : public HEditBase {
public:
    using HEditBase::SetFormat;
    void SetFormat(const HEditFormat& format, const std::string& printfFormat);
    // Decimals the user may type after the separator (1 at construction).
    void SetTypingDecimals(int decimals) { m_typingDecimals = decimals; }
    // A typed text must stay within min..max; both 0 (at construction): no range.
    void SetTypingRange(double min, double max);

    // Digits, '.', ',' ('-' where negatives are allowed), judged on the text
    // the character would make at the caret.
    UINT FilterChar(UINT ch) override;
    // True when there is no range, the text is empty or in range; otherwise
    // the nearest bound (min when the text does not parse) is written and
    // the result is false.
    bool CheckRange();

protected:
    // After the parent heard of a changed text: mode 5 rounds and rewrites
    // it; a text that does not parse becomes 0.
    void AfterLeave() override;

private:
    std::string TextWithChar(UINT ch) const;
    std::string Formatted(double value) const;

    std::string m_printfFormat;
    int m_typingDecimals = 1;
    double m_typingMin = 0;
    double m_typingMax = 0;
};
