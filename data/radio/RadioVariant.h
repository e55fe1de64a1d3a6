#pragma once
// The three variants of the radio, told apart by six bytes of its radio
// information, and the default data file beside the program that holds
// each variant's factory content.
#include "data/image/RadioDataImage.h"

#include <array>
#include <cstdint>
#include <string>

using RadioVariantId = std::uint16_t;
constexpr RadioVariantId kNoRadioVariant = 0xFFFF;

// A variant's radio-information bytes, each as it reads after normalising.
struct RadioVariantRow {
    RadioVariantId id;
    std::uint8_t productType;   // image 119200; above 3 reads 255
    std::uint8_t infoByte2;     // image 119202; 26 or above reads 0
    std::uint8_t bandType;      // image 119203; above 4 reads 255
    std::uint8_t frequencyType; // image 119204; 12 or above reads 255
    std::uint8_t keypad;        // image 119211; 4 or above reads 255
    std::uint8_t displayType;   // image 119213; above 6 reads 255
};

const std::array<RadioVariantRow, 3>& RadioVariantTable();

// Image offsets of the six bytes.
constexpr std::size_t kVariantProductTypeOffset = 119200;
constexpr std::size_t kVariantInfoByte2Offset = 119202;
constexpr std::size_t kVariantBandTypeOffset = 119203;
constexpr std::size_t kVariantFrequencyTypeOffset = 119204;
constexpr std::size_t kVariantKeypadOffset = 119211;
constexpr std::size_t kVariantDisplayTypeOffset = 119213;

// The first row the image matches, else kNoRadioVariant.
RadioVariantId GetRadioVariantId(const RadioDataImage* image);
// The row of the image's band (band and frequency type), whatever its model
// bytes: the variant File > New gives for that band. Else kNoRadioVariant.
RadioVariantId GetBandVariantId(const RadioDataImage* image);
// Stores a row's bytes into the image's radio information.
void SetRadioVariantBytes(RadioDataImage* image, const RadioVariantRow& row);

// The default data file of the variant (name only); for an id not in the
// table the fallback file when fallback is set, else an empty text.
std::string GetDefaultDataFileName(RadioVariantId id, int fallback);
std::string GetFallbackDataFileName();
