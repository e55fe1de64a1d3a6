#include "writer/modules/ModuleNames.h"

#include "platform/sys/core/TextUtil.h"

#include <cctype>

namespace zu7 {

namespace {

constexpr int kThreeLetterBand = 2;
constexpr int kUProductType = 4;
constexpr int kHighPowerAbove = 44;
constexpr std::size_t kMaxNumberDigits = 18; // fits a 64-bit number

std::size_t LetterCount(const ModuleRadio& radio) {
    return radio.band == kThreeLetterBand ? 3 : 4;
}

// The radio's letters, in name order.
std::string RadioLetters(const ModuleRadio& radio) {
    std::string letters;
    letters += radio.band == kThreeLetterBand ? 'h' : 'm';
    letters += radio.productType == kUProductType ? 'u' : 'v';
    // A sub-kind past 'z' names no letter a file name can carry.
    letters += radio.subKind < 26 ? static_cast<char>('a' + radio.subKind) : '\0';
    if (LetterCount(radio) == 4)
        letters += radio.power > kHighPowerAbove ? 'h' : 'm';
    return letters;
}

} // namespace

std::int64_t ParseModuleFileNumber(const ModuleRadio& radio, const std::string& fileName) {
    const std::size_t from = LetterCount(radio);
    const std::size_t dot = fileName.find('.', from);
    if (fileName.size() <= from || dot == std::string::npos || dot == from || dot - from > kMaxNumberDigits)
        return -1;
    std::int64_t number = 0;
    for (std::size_t i = from; i < dot; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(fileName[i])))
            return -1;
        number = number * 10 + (fileName[i] - '0');
    }
    return number;
}

ModuleKind IsFixedDataExtension(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return ModuleKind::None;
    const std::string kind = ToLowerAscii(fileName.substr(dot + 1, 4));
    if (kind == "f482")
        return ModuleKind::Plain;
    if (kind == "f730")
        return ModuleKind::Scrambled;
    return ModuleKind::None;
}

bool MatchModuleName(const ModuleRadio& radio, const std::string& fileName) {
    if (ParseModuleFileNumber(radio, fileName) < 0 || IsFixedDataExtension(fileName) == ModuleKind::None)
        return false;
    const std::string letters = RadioLetters(radio);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const auto letter = static_cast<char>(std::tolower(static_cast<unsigned char>(fileName[i])));
        if (letter != 'x' && letter != letters[i])
            return false;
    }
    return true;
}

} // namespace zu7
