#pragma once
// What the emergency grid reads of the radio to decide its columns and
// cells: the product type (above 3: 255), the display type (above 6: 255)
// and whether the radio has no display (every display type but 2, 5 and 6).
#include "data/image/RadioDataImage.h"

struct EmgDlgParameter {
    int productType = 255;
    int displayType = 255;
    bool noDisplay = true;

    static EmgDlgParameter FromImage(const RadioDataImage* image);
    // Display types 2, 5 and 6.
    bool HasDisplay() const { return !noDisplay; }
};
