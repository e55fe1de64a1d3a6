#pragma once
// What a module file's name tells the writer: letters naming the radios it
// is for (four, or three on band 2; "x" stands for any), then the module
// number and the kind, read as HS730 reads them (ReadModuleName).
#include "data/radio/FixedDataModuleFile.h"
#include "writer/modules/ModuleRadio.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace zu7 {

// How many letters the radio's module names begin with.
std::size_t ModuleLetterCount(const ModuleRadio& radio);
// The number after the radio's count of letters, ended by '.'; -1 when the
// name has no such number.
std::int64_t ParseModuleFileNumber(const ModuleRadio& radio, const std::string& fileName);
// Each of the letters "x" or the radio's own (compared without case).
bool ModuleLettersMatch(const ModuleRadio& radio, const std::string& letters);
// A module for this radio: number and kind valid, and its letters match.
bool MatchModuleName(const ModuleRadio& radio, const std::string& fileName);

} // namespace zu7
