/*
 * Turns a folder listing into the ordered list of modules to apply. Each name goes through
 * ReadModuleName, which takes the number from DigitsBefore and the kind from ModuleKindOfName;
 * ChooseModules then filters by letters and number and sorts what is left. No state is kept
 * between calls and no file is opened, so the decision rests on names and the two callbacks alone.
 */
#include "data/radio/ModuleChoice.h"

#include "platform/sys/core/TextUtil.h"

#include <algorithm>

namespace {

// Gives -1 for no digits or a foreign character. With from 2, "AB0012.f730" has its dot at 6 and
// gives 12.
std::int64_t DigitsBefore(const std::string& name, std::size_t from, std::size_t dot) {
    if (dot == std::string::npos || dot <= from)
        return -1;
    std::int64_t number = 0;
    for (std::size_t i = from; i < dot; ++i) {
        const char c = name[i];
        if (c < '0' || c > '9')
            return -1;
        // Capping at each step keeps the product within 64 bits however many digits come: once at
        // the cap, further digits leave it there.
        number = std::min(number * 10 + (c - '0'), kModuleNumberBeyondRadio);
    }
    return number;
}

} // namespace

ModuleKind ModuleKindOfName(const std::string& fileName) {
    const std::size_t dot = fileName.find('.');
    const std::string kind =
        dot == std::string::npos ? std::string() : ToLowerAscii(fileName.substr(dot + 1));
    if (kind == "f730")
        return ModuleKind::Scrambled;
    if (kind == "f482")
        return ModuleKind::Plain;
    return ModuleKind::None;
}

ModuleFileName ReadModuleName(const std::string& fileName, std::size_t letterCount) {
    ModuleFileName result;
    result.number = -1;
    if (fileName.size() <= letterCount)
        return result;
    result.patternLetters = fileName.substr(0, letterCount);
    // The search starts after the letters, whereas the kind is read from the first dot of the
    // whole name. With two letters, "A.12.f730" gives number 12 but kind text "12.f730", so it is
    // not valid.
    const std::size_t dot = fileName.find('.', letterCount);
    result.number = DigitsBefore(fileName, letterCount, dot);
    result.kind = ModuleKindOfName(fileName);
    result.valid = result.number >= 0 && result.kind != ModuleKind::None;
    return result;
}

std::vector<ChosenModule> ChooseModules(const std::vector<std::string>& folder, std::int64_t radioNumber,
                                        std::size_t letterCount,
                                        const std::function<bool(const std::string& letters)>& forRadio,
                                        const std::function<bool(const std::string& name)>& forced) {
    std::vector<ChosenModule> chosen;
    for (const std::string& name : folder) {
        const ModuleFileName parsed = ReadModuleName(name, letterCount);
        if (!parsed.valid || !forRadio(parsed.patternLetters))
            continue;
        if (parsed.number > radioNumber || forced(name))
            chosen.push_back({name, parsed.number});
    }
    // Stability matters here: an unstable sort could swap two files of one number and so change
    // which applies first.
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const ChosenModule& a, const ChosenModule& b) { return a.number < b.number; });
    return chosen;
}
