#pragma once
// The edit of a radio's serial number (char mode 12): a digit, a month
// letter in the second place, then digits ("1B345678"). A paste replaces the
// whole text, and only with a complete serial number.
#include "ui/edits/HEditBase.h"

class HEditSrialNumber : public HEditBase {
public:
    // At caret position 1 the letters B-N and Q-S (either case); elsewhere
    // digits ('-' where negatives are allowed). Nothing at or above 128.
    UINT FilterChar(UINT ch) override;

protected:
    // The clipboard text without its trailing line break replaces the text
    // when it is as long as the text limit and a serial number; any other
    // paste is ignored.
    LRESULT OnPaste(WPARAM wParam, LPARAM lParam) override;
};

// Exactly 8 characters: digits, with one of B-N, Q-S (either case) second.
bool IsSerialNumberText(const std::string& text);
