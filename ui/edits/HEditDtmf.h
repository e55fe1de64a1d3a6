#pragma once
// The edit of a DTMF digit string (char mode 8): 0-9, A-D in either case,
// '*' and '#', upper-cased when the edit loses the focus.
#include "ui/edits/HEditBase.h"

#include <cstddef>
#include <cstdint>
#include <string>

class HEditDtmf : public HEditBase {
public:
    UINT FilterChar(UINT ch) override;

protected:
    // A changed text is kept upper-cased (ToUpperText).
    std::string NormalizedOnLeave(const std::string& typed) const override;
};

// DTMF edits hold at most this many digits.
constexpr std::size_t kDtmfEditMaxDigits = 20;

// The text of DTMF digits upper-cased ("a"-"d" become "A"-"D"); empty when
// it holds any other character (a pasted or programmed text, say).
std::string ToUpperText(const std::string& text);
// One code per character of the edit's text (0-9, A-D 10-13, '*' 14, '#'
// 15, anything else 0xFF) into the first bytes of codes, which holds size
// bytes; characters beyond size are ignored and the bytes after the text
// keep what the caller put there.
void GetDtmfEditCodes(std::uint8_t* codes, std::size_t size, CWnd* edit);
// The text of the codes, as many as the edit's text limit and count allow;
// a code above 15 ends it.
void SetDtmfEditCodes(CEdit* edit, const std::uint8_t* codes, std::size_t count);
