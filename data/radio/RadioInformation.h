#pragma once
// Texts of the radio's own information blocks (firmware versions, product
// code, serial text) and the programming-date stamp a write puts into the
// PC-programming information.
#include "data/image/RadioDataImage.h"

#include <cstdint>
#include <ctime>
#include <span>
#include <string>

// "%X.%02X.%02X" of the three version parts when the third is not zero, else
// "%X.%02X" of the first two; a part of 0x9A or more counts as 0.
std::string FormatArmFirmwareVersion(const RadioDataImage* image);
std::string FormatDspFirmwareVersion(const RadioDataImage* image);

// "KB%3X%s%03X" of the product code number, the product letter (index 1 "N",
// 2 "U", 3 "L"; any other index as 1) and the variant number (410 or more
// as 0).
std::string FormatProductCode(const RadioDataImage* image);

// The serial text, collected up to its first 0xFF. Short form: at most 10
// characters, stopping also at '-' or '_', and empty when fewer than 6 were
// collected; otherwise at most 12 characters.
std::string FormatSerialText(const RadioDataImage* image, int shortForm);

// Stores the local date of the time (BCD year word, month and day; zeros when
// the time cannot be converted) and the two program version numbers modulo
// 100 as BCD; returns 1.
int SetProgrammingDate(RadioDataImage* image, std::time_t time, int versionA, int versionB);

// Stamps today's date and the program's own version; 1 when both the version
// and the stamp were had, 0 (nothing stamped) when the version is unknown.
int StampProgrammingDate(RadioDataImage* image);

// A span of bytes of one data type's block.
struct BlockSpan {
    std::uint16_t offset;
    std::uint16_t length;
};
// The bytes of the PC programming information (data type 6) a write sets
// itself: the programming date and program version (0-5) and the
// destination (8). The rest, the module number among it, is the radio's.
std::span<const BlockSpan> ProgrammingInformationSetByWrite();
