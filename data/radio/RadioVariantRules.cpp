/*
 * Sorts a radio into the classes the screens and restriction tables use by comparing a few
 * radio-information fields with constants. No answer is kept between calls, so each follows the
 * image as it is now. An unknown code reads 255 and falls wherever the comparisons leave it.
 */
#include "data/radio/RadioVariantRules.h"

#include "data/fields/AreaField.h"
#include "data/fields/settings/RadioInfoFields.h"

namespace {

// The model code: the high 16 bits of the big-endian word at flash block 1
// bytes 80-83.
constexpr AreaField kModelCodeHigh = Flash(1, 80);
constexpr AreaField kModelCodeLow = Flash(1, 81);
// 4243 is 0x1093, so byte 80 must hold 0x10 and byte 81 0x93.
constexpr unsigned kSpecialModelCode = 4243;

unsigned DisplayType(const RadioDataImage* image) {
    return GetRadioInfoDisplayType(image);
}
unsigned KeyType(const RadioDataImage* image) {
    return GetRadioInfoKeypad(image);
}
unsigned ProductType(const RadioDataImage* image) {
    return GetRadioInfoProductType(image);
}

} // namespace

int GetRadioVariant(const RadioDataImage* image) {
    const unsigned display = DisplayType(image);
    // Tested before display type 0: product type 0 with display type 0 gives 3, not 0.
    if (ProductType(image) == 0)
        return display == 2 || display == 5 || display == 6 ? 4 : 3;
    if (display == 0)
        return 0;
    const unsigned key = KeyType(image);
    return key <= 2 ? static_cast<int>(key) : 0;
}

bool IsLcdTypeGroupA(const RadioDataImage* image) {
    const unsigned display = DisplayType(image);
    return display != 2 && display != 3 && display != 5 && display != 6;
}

bool IsLcdTypeGroupB(const RadioDataImage* image, int flag) {
    if (flag != 0)
        return false;
    const unsigned display = DisplayType(image);
    // Unlike group A, display type 3 is let in here.
    return display != 2 && display != 5 && display != 6;
}

bool IsLcdTypeZero(const RadioDataImage* image) {
    return DisplayType(image) == 0;
}

bool IsKeyTypeOneWithLcd(const RadioDataImage* image) {
    // An unknown display type (255) counts as a display.
    return DisplayType(image) != 0 && KeyType(image) == 1;
}

bool IsSpecialModelVariant(const RadioDataImage* image) {
    const unsigned modelCode =
        ReadAreaField(kModelCodeHigh, image) << 8 | ReadAreaField(kModelCodeLow, image);
    // Byte 2 reads 0 above 25.
    return modelCode == kSpecialModelCode && ProductType(image) == 0 && GetRadioInfoByte2(image) == 0 &&
           DisplayType(image) == 3;
}
