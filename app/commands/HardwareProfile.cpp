/*
 * Carries the radio's model bytes between an image and the profile. Loading checks each stored
 * number and puts 255 where it is out of range, while saving writes the bytes as they are; a saved
 * 255 is again out of range at the next load and comes back as 255.
 */
#include "app/commands/HardwareProfile.h"

#include "data/fields/settings/CommonFields.h"
#include "data/radio/RadioVariant.h"
#include "share/program/XmlProfile.h"
#include "share/tables/RadioModelTables.h"

namespace {

// The radio information, which holds the bytes the profile keeps.
constexpr std::uint16_t kRadioInformationId = 5;

// With highest 3, a stored 3 stays 3, while 4 and -1 both become 255. The check comes before the
// cast, which would otherwise turn 256 into 0.
std::uint8_t AtMost(int value, int highest) {
    return value < 0 || value > highest ? 255 : static_cast<std::uint8_t>(value);
}

int ReadHardwareKey(const char* key) {
    return GetProfileInt(kHardwareSection, key, 0);
}

} // namespace

void LoadHardwareIdentity(RadioDataImage* scratch) {
    const int band = ReadHardwareKey("FreqBand");
    // One FreqBand key gives two bytes, and a negative type makes both of them 255.
    const int bandType = GetFreqBandType(band);
    const bool known = bandType >= 0;
    SetRadioVariantBytes(
        scratch,
        RadioVariantRow{kNoRadioVariant, AtMost(ReadHardwareKey("ProductType"), 3), 0,
                        known ? static_cast<std::uint8_t>(bandType) : std::uint8_t{255},
                        known ? static_cast<std::uint8_t>(GetFreqBandFrequencyType(band)) : std::uint8_t{255},
                        AtMost(ReadHardwareKey("KeyType"), 3), AtMost(ReadHardwareKey("LCDType"), 6)});
    // The display language: a value the byte cannot hold is 0.
    SetCommonByte22(scratch, static_cast<std::uint32_t>(ReadHardwareKey("DisplayLanguage")));
}

void SaveHardwareSettings(const RadioDataImage* image) {
    if (!image->Holds(kRadioInformationId))
        return;
    const RadioVariantRow bytes = ReadRadioVariantBytes(image);
    WriteProfileInt(kHardwareSection, "FreqBand", GetFreqBandKey(image));
    WriteProfileInt(kHardwareSection, "ProductType", bytes.productType);
    WriteProfileInt(kHardwareSection, "LCDType", bytes.displayType);
    WriteProfileInt(kHardwareSection, "KeyType", bytes.keypad);
}
