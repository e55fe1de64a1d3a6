#pragma once
// What the fixed-data modules know of the radio: the facts the write read
// back into its read-back image (radio information, product data, serial
// number) and the module number the radio keeps in its PC programming
// information.
#include "writer/files/CADJFileInfo.h"

#include <cstdint>
#include <string>

namespace zu7 {

struct ModuleRadio {
    int band = 0;        // radio information byte 0
    int productType = 0; // byte 3
    int subKind = 0;     // byte 4
    int power = 0;       // byte 10
    std::string productName;
    // The production date of the serial number (bytes 2-4).
    int yearDigit = 0;
    int month = 0;
    int day = 0;
};

ModuleRadio ReadModuleRadio(const CADJFileInfo& image);

// Product data bytes 16-25 up to the first '-', '_', 0xFF (or 0).
std::string FormatProductName(const CADJFileInfo& image);

// False when the year digit, month and day are all 0.
bool HasProductionDate(const ModuleRadio& radio);
// yyyymmdd; the year digits 0 and 1 stand for 2020 and 2021, the others for 2010 + digit.
std::uint32_t ProductionDate(const ModuleRadio& radio);

// The fixed-data gate: only radios of these band, product type and sub-kind
// take the modules' data.
bool BuildFixedDataFileName(const ModuleRadio& radio);

// The module number: bits 8-31 of bytes 8-11 of the PC programming
// information as a little-endian word; all ones (erased) counts as 0.
std::int64_t GetModuleNumber(const CADJFileInfo& image);
// Stores the number there; byte 8, a flag of its own, stays. A number the
// radio cannot keep (negative, or above kMostModuleNumber) leaves the bytes
// as they are.
void SetModuleNumber(CADJFileInfo& image, std::int64_t number);

} // namespace zu7
