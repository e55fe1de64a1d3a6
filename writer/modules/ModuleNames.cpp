/*
 * Builds the letters a radio answers to and compares them with the start of a module file's name.
 * The band sets how many letters there are, so the same count must be used to split the name and
 * to build the radio's own letters.
 */
#include "writer/modules/ModuleNames.h"

#include "data/radio/ModuleChoice.h"

#include <cctype>

namespace zu7 {

namespace {

constexpr int kThreeLetterBand = 2;
constexpr int kUProductType = 4;
constexpr int kHighPowerAbove = 44;

// The radio's letters, in name order.
std::string RadioLetters(const ModuleRadio& radio) {
    std::string letters;
    letters += radio.band == kThreeLetterBand ? 'h' : 'm';
    letters += radio.productType == kUProductType ? 'u' : 'v';
    // A sub-kind past 'z' names no letter a file name can carry.
    letters += radio.subKind < 26 ? static_cast<char>('a' + radio.subKind) : '\0';
    // Power counts only off band 2: 45 gives 'h', 44 gives 'm'. Band 0, product type 1, sub-kind 2
    // and power 50 make "mvch".
    if (ModuleLetterCount(radio) == 4)
        letters += radio.power > kHighPowerAbove ? 'h' : 'm';
    return letters;
}

} // namespace

std::size_t ModuleLetterCount(const ModuleRadio& radio) {
    return radio.band == kThreeLetterBand ? 3 : 4;
}

std::int64_t ParseModuleFileNumber(const ModuleRadio& radio, const std::string& fileName) {
    return ReadModuleName(fileName, ModuleLetterCount(radio)).number;
}

bool ModuleLettersMatch(const ModuleRadio& radio, const std::string& letters) {
    const std::string own = RadioLetters(radio);
    // Equal lengths keep the index below within both strings.
    if (letters.size() != own.size())
        return false;
    for (std::size_t i = 0; i < own.size(); ++i) {
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values. The radio's own letters are lower case already.
        const auto letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letters[i])));
        if (letter != 'x' && letter != own[i])
            return false;
    }
    return true;
}

bool MatchModuleName(const ModuleRadio& radio, const std::string& fileName) {
    const ModuleFileName name = ReadModuleName(fileName, ModuleLetterCount(radio));
    return name.valid && ModuleLettersMatch(radio, name.patternLetters);
}

} // namespace zu7
