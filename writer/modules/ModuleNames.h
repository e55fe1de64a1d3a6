#pragma once
// What a module file's name tells the writer: letters naming the radios it
// is for (four, or three on band 2; "x" stands for any), the module number
// right before the '.', and from the extension whether its fixed data is
// plain (f482) or scrambled (f730).
#include "data/radio/FixedDataModuleFile.h"
#include "writer/modules/ModuleRadio.h"

#include <cstdint>
#include <string>

namespace zu7 {

// The number after the radio's count of letters, ended by '.'; -1 when the
// name has no such number.
std::int64_t ParseModuleFileNumber(const ModuleRadio& radio, const std::string& fileName);
// The kind from the first four characters of the extension, without case.
ModuleKind IsFixedDataExtension(const std::string& fileName);
// A module for this radio: number and kind valid, each letter "x" or the
// radio's own (compared without case).
bool MatchModuleName(const ModuleRadio& radio, const std::string& fileName);

} // namespace zu7
