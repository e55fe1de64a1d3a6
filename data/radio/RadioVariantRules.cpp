#include "data/radio/RadioVariantRules.h"

#include "data/radio/RadioVariant.h"

namespace {

constexpr std::size_t kModelCodeOffset = RadioDataImage::kFlashOffset + RadioDataImage::kFlashBlockSize + 80;
constexpr unsigned kSpecialModelCode = 4243;

unsigned ImageByte(const RadioDataImage* image, std::size_t offset) {
    return image->bytes[offset];
}
unsigned DisplayType(const RadioDataImage* image) {
    return ImageByte(image, kVariantDisplayTypeOffset);
}
unsigned KeyType(const RadioDataImage* image) {
    return ImageByte(image, kVariantKeypadOffset);
}
unsigned ProductType(const RadioDataImage* image) {
    return ImageByte(image, kVariantProductTypeOffset);
}

} // namespace

int GetRadioVariant(const RadioDataImage* image) {
    const unsigned display = DisplayType(image);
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
    return display != 2 && display != 5 && display != 6;
}

bool IsLcdTypeZero(const RadioDataImage* image) {
    return DisplayType(image) == 0;
}

bool IsKeyTypeOneWithLcd(const RadioDataImage* image) {
    return DisplayType(image) != 0 && KeyType(image) == 1;
}

bool IsSpecialModelVariant(const RadioDataImage* image) {
    const unsigned modelCode =
        ImageByte(image, kModelCodeOffset) << 8 | ImageByte(image, kModelCodeOffset + 1);
    const unsigned byte2 = ImageByte(image, kVariantInfoByte2Offset);
    return modelCode == kSpecialModelCode && ProductType(image) == 0 && (byte2 == 0 || byte2 > 25) &&
           DisplayType(image) == 3;
}
