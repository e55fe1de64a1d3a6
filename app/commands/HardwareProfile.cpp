#include "app/commands/HardwareProfile.h"

#include "data/radio/RadioVariant.h"
#include "share/program/XmlProfile.h"
#include "share/tables/RadioModelTables.h"

namespace {

constexpr std::size_t kDisplayLanguageOffset = 120166;

std::uint8_t AtMost(int value, int highest) {
    return value < 0 || value > highest ? 255 : static_cast<std::uint8_t>(value);
}

int ReadHardwareKey(const char* key) {
    return GetProfileInt(kHardwareSection, key, 0);
}

} // namespace

void LoadHardwareIdentity(RadioDataImage* scratch) {
    std::uint8_t* b = scratch->bytes;
    b[kVariantProductTypeOffset] = AtMost(ReadHardwareKey("ProductType"), 3);
    b[kVariantInfoByte2Offset] = 0;
    const int band = ReadHardwareKey("FreqBand");
    const int bandType = GetFreqBandType(band);
    const bool known = bandType >= 0;
    b[kVariantBandTypeOffset] = known ? static_cast<std::uint8_t>(bandType) : 255;
    b[kVariantFrequencyTypeOffset] = known ? static_cast<std::uint8_t>(GetFreqBandFrequencyType(band)) : 255;
    b[kVariantKeypadOffset] = AtMost(ReadHardwareKey("KeyType"), 3);
    b[kVariantDisplayTypeOffset] = AtMost(ReadHardwareKey("LCDType"), 6);
    const int language = ReadHardwareKey("DisplayLanguage");
    b[kDisplayLanguageOffset] = language < 0 || language >= 255 ? 0 : static_cast<std::uint8_t>(language);
}

void SaveHardwareSettings(const RadioDataImage* image) {
    const std::uint8_t* b = image->bytes;
    const int band = AtMost(b[kVariantBandTypeOffset], 4) * 256 + AtMost(b[kVariantFrequencyTypeOffset], 11);
    WriteProfileInt(kHardwareSection, "FreqBand", band);
    WriteProfileInt(kHardwareSection, "ProductType", AtMost(b[kVariantProductTypeOffset], 3));
    WriteProfileInt(kHardwareSection, "LCDType", AtMost(b[kVariantDisplayTypeOffset], 6));
    WriteProfileInt(kHardwareSection, "KeyType", AtMost(b[kVariantKeypadOffset], 3));
}
