#pragma once
// The radio's identity and programming history as the Marketing screen shows
// and normalises them: serial number, firmware versions, the date and program
// version of the last programming and the update data version. Values the
// radio never writes (an erased area, a byte that is no BCD) read as the
// defaults a technician expects to see.
#include "data/image/RadioDataImage.h"

#include <cstddef>
#include <cstdint>
#include <string>

// Where the three firmware versions lie (four BCD bytes each).
constexpr std::size_t kBootFirmwareOffset = 119056;
constexpr std::size_t kCpuFirmwareOffset = 119072;
constexpr std::size_t kDspFirmwareOffset = 119088;

// Eight nibbles, least significant first, each times its power of ten.
std::uint32_t BcdToInt(std::uint32_t bcd);
// The decimal digits into nibbles, least significant first.
std::uint32_t IntToBcd(std::uint32_t value);
// Every nibble 0-9.
bool IsBcdNumber(std::uint32_t value);

// The two prefix characters, first the high byte ("%c%c"); an erased one
// (0xFF) shows as a blank.
std::string FormatSerialPrefix(const RadioDataImage* image);
// Digit, letter (B + value), two digits and number: "1F070042"; a part out
// of its range reads as 2, L, 31 and 0000.
std::string FormatSerialCode(const RadioDataImage* image);
// Stores prefix and serial code when the code has 8 characters and its last
// four are decimal digits; false (nothing stored) otherwise. The prefix and
// code the image shows already change nothing.
bool StoreSerialNumber(RadioDataImage* image, const std::string& prefix, const std::string& code);

// "%X.%02X.%02X.%02X"; a byte above 0x99 reads 0.
std::string FormatFirmwareVersionAt(const RadioDataImage* image, std::size_t offset);
// Up to four hexadecimal numbers separated by '.', missing ones 0, each
// above 0x99 stored as 0.
void StoreFirmwareVersionAt(RadioDataImage* image, std::size_t offset, const std::string& text);

// "2014/05/31", or " " when year, month and day all read 0.
std::string FormatProgrammedDate(const RadioDataImage* image);
// "%.2f" of major.minor ("1.15"), or " " when both read 0.
std::string FormatProgrammedVersion(const RadioDataImage* image);
// Stores a text that is wholly a decimal number as the BCD major and minor;
// false (nothing stored) for any other text.
bool StoreProgrammedVersion(RadioDataImage* image, const std::string& text);

// The 24-bit number; empty when it is 0 or its three bytes are erased.
std::string FormatUpdateDataVersion(const RadioDataImage* image);
