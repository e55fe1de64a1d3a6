#pragma once
// The three variants of the radio, told apart by six bytes of its radio
// information, and the default data file beside the program that holds
// each variant's factory content.
#include "data/fields/settings/RadioInfoFields.h"
#include "data/image/RadioDataImage.h"

#include <array>
#include <cstdint>
#include <string>

using RadioVariantId = std::uint16_t;
constexpr RadioVariantId kNoRadioVariant = 0xFFFF;

// A variant's radio-information bytes, each as it reads through its field
// (RadioInfoFields.h): a value above the field's range reads as its default.
struct RadioVariantRow {
    RadioVariantId id;
    std::uint8_t productType;   // above 3 reads 255
    std::uint8_t infoByte2;     // 26 or above reads 0
    std::uint8_t bandType;      // above 4 reads 255
    std::uint8_t frequencyType; // 12 or above reads 255
    std::uint8_t keypad;        // 4 or above reads 255
    std::uint8_t displayType;   // above 6 reads 255
};

const std::array<RadioVariantRow, 3>& RadioVariantTable();

// Where the six bytes lie, for whoever lays out an image byte by byte (a
// test's radio); the program reads and writes them through their fields.
constexpr std::size_t kVariantProductTypeOffset = kField_RadioInfoProductType.offset;
constexpr std::size_t kVariantInfoByte2Offset = kField_RadioInfoByte2.offset;
constexpr std::size_t kVariantBandTypeOffset = kField_RadioInfoBandType.offset;
constexpr std::size_t kVariantFrequencyTypeOffset = kField_RadioInfoFrequencyType.offset;
constexpr std::size_t kVariantKeypadOffset = kField_RadioInfoKeypad.offset;
constexpr std::size_t kVariantDisplayTypeOffset = kField_RadioInfoDisplayType.offset;

// The image's six bytes, with kNoRadioVariant for the id.
RadioVariantRow ReadRadioVariantBytes(const RadioDataImage* image);
// The band as the band tables key it: band type * 256 + frequency type.
int GetFreqBandKey(const RadioDataImage* image);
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
