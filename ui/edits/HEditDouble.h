#pragma once
// An edit of a decimal number with a fraction (char modes 6 and 7), written
// back with the screen's printf format ("%.1f", "%4.1f", ...).
#include "ui/edits/HEditBase.h"

class HEditDouble : public HEditBase {
public:
    using HEditBase::SetFormat;
    void SetFormat(const HEditFormat& format, const std::string& printfFormat);
    const std::string& GetPrintfFormat() const { return m_printfFormat; }

    // Modes 6 and 7: digits, '.', ',' and, with a negative min, '-'.
    UINT FilterChar(UINT ch) override;
    // Modes 6 and 7: ',' reads as '.', the number is clamped (min when it
    // does not parse) and always rewritten with the printf format, so the
    // result is false whenever there is a range and a text.
    bool NormalizeText() override;
    // Modes 6 and 7: a decimal number, ',' read as '.'.
    bool TextParses() const override;

private:
    bool IsDoubleMode() const;
    std::string m_printfFormat;
};
