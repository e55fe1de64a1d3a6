/*
 * Reads both types from the image and derives noDisplay from the display type, so the three agree
 * on return.
 */
#include "settings/emergency/EmgDlgParameter.h"

#include "data/fields/settings/RadioInfoFields.h"

EmgDlgParameter EmgDlgParameter::FromImage(const RadioDataImage* image) {
    EmgDlgParameter parameter;
    parameter.productType = static_cast<int>(GetRadioInfoProductType(image));
    parameter.displayType = static_cast<int>(GetRadioInfoDisplayType(image));
    const int type = parameter.displayType;
    // Type 5 gives false; type 3 and the out-of-range 255 give true.
    parameter.noDisplay = !(type == 2 || type == 5 || type == 6);
    return parameter;
}
