#pragma once
// The edit of a sub-audio setting (char mode 9): "C-" and a tone frequency
// ("C-88.5") or "D-" and a digital code ("D-023N"). Typing C or D at the
// start chooses the kind and writes its prefix, as the user's text.
#include "ui/edits/HEditBase.h"

class HEditSubAudio : public HEditBase {
public:
    UINT FilterChar(UINT ch) override;
    // Codes may not end in 'B' on screens that set this.
    void SetExcludeB(bool exclude) { m_excludeB = exclude; }

private:
    UINT FilterCodeChar(UINT ch, int caret, std::size_t length) const;
    static UINT FilterToneChar(UINT ch, int caret);

    bool m_excludeB = false;
};
