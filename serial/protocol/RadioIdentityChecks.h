#pragma once
// What a job checks of the radio it talks to, on the blocks of a memory image
// as the radio sent them: that it is this product, which band it covers,
// whether its last write was finished, and whether a password guards it.
#include "data/image/RadioDataImage.h"

#include <array>
#include <cstdint>
#include <string>

// Data types the checks read.
inline constexpr std::uint16_t kFirmwareArmId = 1;
inline constexpr std::uint16_t kProductInfoId = 3;
inline constexpr std::uint16_t kRadioInfoId = 5;
inline constexpr std::uint16_t kPcProgramInfoId = 6;
inline constexpr std::uint16_t kPasswordId = 24;

inline constexpr std::size_t kRadioPasswordDigits = 6;
using RadioPasswordDigits = std::array<int, kRadioPasswordDigits>;

// The ARM firmware block carries ":" and 0 at bytes 4 and 5.
bool HasFirmwareMarker(const RadioDataImage* image);
// The ARM firmware block carries ":" at byte 4 and the product information
// names this model: the radio is of this family, whatever its byte 5 says.
bool IsFamilyProduct(const RadioDataImage* image);
// Byte 5 of the ARM firmware block is 0.
bool HasFirmwareEndByte(const RadioDataImage* image);
// The product information names this model (0x0482) and not one of the two
// products (kind 2 or 3) that share it.
bool CheckProductInfo(const RadioDataImage* image);
// Band type and frequency type are the same in both images.
bool ProductTypeMatches(const RadioDataImage* a, const RadioDataImage* b);
// a's band lies within b's.
bool BandRangeWithin(const RadioDataImage* a, const RadioDataImage* b);
// A write that ran to its end left 0x5AA5 behind.
bool HasWriteEndMarker(const RadioDataImage* image);

// The source's destination code (GetDestinationCode) into the target;
// nothing else changes, and nothing at all when the source does not hold it.
void CopyDestinationCode(RadioDataImage* target, const RadioDataImage* source);

// The radio asks for its password.
bool IsPasswordSet(const RadioDataImage* image);
// The six stored values equal the radio's six digits. A value outside 0-15
// matches nothing.
bool IsPasswordEqual(const RadioPasswordDigits& stored, const RadioDataImage* image);
// The typed text is exactly six hexadecimal digits (either case) equal to the
// radio's digits.
bool IsPasswordEntryEqual(const std::string& entry, const RadioDataImage* image);
