#pragma once
// What the fixed-data modules compare a radio with, read from the image the
// write job identified the radio into, and the module number the radio keeps.
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <string>

// The highest module number considered for the radio: bytes 9-11 of the PC
// programming information, low byte first; an erased 0xFFFFFF reads as 0.
std::int32_t GetRadioModuleNumber(const RadioDataImage* image);
// The number modules are chosen by for a radio that did not give its own:
// an erased one's, so that every module meant for the radio counts as one
// it may not have taken yet.
inline constexpr std::int32_t kUnknownModuleNumber = 0;
// Stores the number in bytes 9-11; byte 8 of the block, a flag of its own,
// stays. A number the radio cannot keep (negative, or above
// kMostModuleNumber) leaves the bytes as they are.
void SetRadioModuleNumber(RadioDataImage* image, std::int64_t number);

// Firmware and product versions as 32-bit numbers, first byte most significant.
std::uint32_t GetRadioArmVersion(const RadioDataImage* image);
std::uint32_t GetRadioDspVersion(const RadioDataImage* image);
std::uint32_t GetRadioProductVersion(const RadioDataImage* image);

// The radio's short model name (see FormatSerialText).
std::string GetRadioShortModelName(const RadioDataImage* image);

// The production date the serial number encodes, as yyyymmdd.
std::uint32_t GetRadioProductionDate(const RadioDataImage* image);
// True when the serial number's year digit, month and day are all 0 (a
// radio without a production date).
bool HasNoProductionDate(const RadioDataImage* image);
