#pragma once
// The edit of a paging code: control characters, hexadecimal digits and
// 'p' or 'P' get through; no format rule and no redraw of its own.
#include "ui/edits/HEditBase.h"

class HEditPage : public HEditBase {
public:
    void OnChar(UINT ch, UINT repeat, UINT flags) override;

protected:
    bool AcceptsChar(UINT ch) override;
    // Pastes through the same filter whatever the format says.
    LRESULT OnPaste(WPARAM wParam, LPARAM lParam) override;
};
