#pragma once
// The edit of a DTMF digit string (char mode 8): 0-9, A-D in either case,
// '*' and '#', upper-cased when the edit loses the focus.
#include "ui/edits/HEditBase.h"

#include <cstddef>
#include <cstdint>

class HEditDtmf : public HEditBase {
public:
    UINT FilterChar(UINT ch) override;
    // The text upper-cased and written back, then the default processing.
    void OnKillFocus(CWnd* newFocus) override;
};

// DTMF edits hold at most this many digits.
constexpr std::size_t kDtmfEditMaxDigits = 20;

// One code per character of the edit's text (0-9, A-D 10-13, '*' 14, '#'
// 15, anything else 0xFF) into codes, which holds kDtmfEditMaxDigits bytes;
// the bytes up to the text's length are cleared first. A text longer than
// kDtmfEditMaxDigits converts nothing.
void GetDtmfEditCodes(std::uint8_t* codes, CWnd* edit);
// The text of the codes, as many as the edit's text limit and count allow;
// a code above 15 ends it.
void SetDtmfEditCodes(CEdit* edit, const std::uint8_t* codes, std::size_t count);
