#pragma once
// The edit of a firmware version (char mode 10): digits and dots, written
// as four numbers "1.02.03.04" by NormalizeText.
#include "ui/edits/HEditBase.h"

class HEditFirmwareVersion : public HEditBase {
public:
    UINT FilterChar(UINT ch) override;
    // Mode 10: up to four whole numbers, each followed by any one separator,
    // each kept within 0-99, missing ones 0; false for any text.
    bool NormalizeText() override;
};
