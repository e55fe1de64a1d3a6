#pragma once
// The boot image that suits the radio: of the boot files (*.ais) in the
// program folder whose names fit the radio's model and destination, the one
// whose name carries the highest version, when that is above the radio's
// own boot version. A file that cannot be read, or is larger than a boot
// image can be, is passed over for the next: a name alone never hides a
// boot image that can be written.
#include "writer/write/FixedDataModuleHost.h"
#include "writer/write/VersionRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zu7 {

// True with the file's bytes in bootImage when such a file was found and read.
bool FindBootFileForRadio(const std::string& programFolder, const VersionRecord& bootVersion,
                          const ProductData& productData, std::vector<std::uint8_t>& bootImage);

// The version in a boot file's name, read with the name pattern of its
// model ("KB482_BOOT_V%X_%X_%X_%X.ais"): the low byte of each of the four
// hexadecimal fields, the first highest. False unless all four are there.
bool ReadBootFileVersion(const std::string& fileName, const std::string& pattern, std::uint32_t& version);

} // namespace zu7
