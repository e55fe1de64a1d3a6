#pragma once
// Which module files a write takes, and in which order: both programs read a
// module file's name and order the modules they choose by this one rule, so
// that what one applies the other would too. Which letters name the radio,
// and how many, stays each program's own.
#include "data/radio/FixedDataModuleFile.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A number of more digits than any radio keeps reads as this, so that it is
// refused and named like any number above the most a radio keeps.
inline constexpr std::int64_t kModuleNumberBeyondRadio = 0x7FFFFFFF;

// The kind a module file's name gives: all that follows its first dot is
// "f730" (scrambled) or "f482" (plain), without case; anything else
// ("f482.bak", "f4820") is no module.
ModuleKind ModuleKindOfName(const std::string& fileName);
// What a module file's name says when its first letterCount characters are
// its letters: the module number is the decimal digits right after them
// (leading zeros allowed), ended by the dot; -1 when no digit comes there or
// anything but a digit (a sign, a blank) comes before the dot. Valid when
// the number and the kind are.
ModuleFileName ReadModuleName(const std::string& fileName, std::size_t letterCount);

struct ChosenModule {
    std::string name;
    std::int64_t number = 0;
};

// The names a write takes from its Modules folder, listed in name order as
// ListModuleFolder gives them: the valid names whose letters forRadio
// accepts, whose number is above the radio's or that are forced (asked only
// of the others). Ordered by number, ascending; names of one number keep
// the folder's order.
std::vector<ChosenModule> ChooseModules(const std::vector<std::string>& folder, std::int64_t radioNumber,
                                        std::size_t letterCount,
                                        const std::function<bool(const std::string& letters)>& forRadio,
                                        const std::function<bool(const std::string& name)>& forced);
