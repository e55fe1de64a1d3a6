#include "data/radio/FixedDataModuleFile.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "data/files/DataFileText.h"
#include "data/files/FixedDataFile.h"
#include "data/radio/ModuleRadioValues.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/WinPath.h"

#include <array>
#include <cctype>
#include <cstdlib>

namespace {

constexpr const char* kOverwrite = "OVERWRITE";
constexpr std::size_t kValueBuffer = 260;
constexpr std::int64_t kMaxEntryCount = 65535;

ModuleKind KindOfExtension(const std::string& fileName) {
    const std::string ext = ToLowerAscii(PathExtension(fileName));
    if (ext == ".f730")
        return ModuleKind::Scrambled;
    if (ext == ".f482")
        return ModuleKind::Plain;
    return ModuleKind::None;
}

bool LetterMatches(char letter, char radioLetter) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower == 'x' || lower == radioLetter;
}

struct VersionCheck {
    const char* minKey;
    const char* maxKey;
    std::uint32_t (*radioValue)(const RadioDataImage*);
};

constexpr std::array<VersionCheck, 3> kVersionChecks{{
    {"ARM_VER_MIN", "ARM_VER_MAX", GetRadioArmVersion},
    {"DSP_VER_MIN", "DSP_VER_MAX", GetRadioDspVersion},
    {"PRD_VER_MIN", "PRD_VER_MAX", GetRadioProductVersion},
}};

bool NamePatternMatches(const std::string& pattern, const std::string& name) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '*')
            continue;
        if (i >= name.size() || std::toupper(static_cast<unsigned char>(pattern[i])) !=
                                    std::toupper(static_cast<unsigned char>(name[i])))
            return false;
    }
    return true;
}

} // namespace

ModuleFileName ParseModuleFileName(const std::string& fileName) {
    ModuleFileName result;
    if (fileName.size() < 3)
        return result;
    result.patternLetters = fileName.substr(0, 3);
    const char* digits = fileName.c_str() + 3;
    char* end = nullptr;
    result.number = std::strtol(digits, &end, 10);
    result.kind = KindOfExtension(fileName);
    result.valid = *end == '.' && result.kind != ModuleKind::None;
    return result;
}

bool ModulePatternMatchesRadio(const std::string& patternLetters, const RadioDataImage* image) {
    if (patternLetters.size() != 3)
        return false;
    const char band = GetRadioInfoBandType(image) == 4 ? 'u' : 'v';
    const std::uint32_t frequencyType = GetRadioInfoFrequencyType(image);
    const char frequency = frequencyType < 26 ? static_cast<char>('a' + frequencyType) : '\0';
    return LetterMatches(patternLetters[0], 'h') && LetterMatches(patternLetters[1], band) &&
           LetterMatches(patternLetters[2], frequency);
}

FixedDataModuleFile::FixedDataModuleFile(std::string path)
    : m_path(std::move(path)), m_name(ParseModuleFileName(PathFileName(m_path))) {
    m_ini.Load(ToNativePath(m_path));
}

std::string FixedDataModuleFile::ReadString(const std::string& section, const std::string& key) const {
    std::string value = m_ini.Get(section, key).value_or(std::string());
    if (value.size() > kValueBuffer - 1)
        value.resize(kValueBuffer - 1);
    return value;
}

std::int64_t FixedDataModuleFile::ReadHex(const std::string& section, const std::string& key,
                                          std::int64_t defaultValue) const {
    const std::string text = ReadString(section, key);
    return text.empty() ? defaultValue : std::strtol(text.c_str(), nullptr, 16);
}

std::int64_t FixedDataModuleFile::ReadDecimal(const std::string& section, const std::string& key,
                                              std::int64_t defaultValue) const {
    const std::string text = ReadString(section, key);
    return text.empty() ? defaultValue : std::strtol(text.c_str(), nullptr, 10);
}

bool FixedDataModuleFile::HasValue(const std::string& section, const std::string& key) const {
    return !ReadString(section, key).empty();
}

bool FixedDataModuleFile::IsForced() const {
    return ReadString(kOverwrite, "EXECUTE") == "FORCED";
}

std::int64_t FixedDataModuleFile::EntryCount() const {
    const std::int64_t count = ReadDecimal(kOverwrite, "ENTRY_NUM", 0);
    return count > kMaxEntryCount - 1 ? kMaxEntryCount : count;
}

bool FixedDataModuleFile::ReadBlocks(RadioDataImage* image) const {
    switch (m_name.kind) {
    case ModuleKind::Plain:
        return ReadPlainFixedDataFile(m_path, image) == 1;
    case ModuleKind::Scrambled:
        return ReadScrambledFixedDataFile(m_path, image) == 1;
    case ModuleKind::None:
        break;
    }
    return false;
}

int CheckModuleVersions(const FixedDataModuleFile& module, const RadioDataImage* image) {
    for (const VersionCheck& check : kVersionChecks) {
        const auto min = static_cast<std::uint32_t>(module.ReadHex(kOverwrite, check.minKey, 0));
        const auto max = static_cast<std::uint32_t>(module.ReadHex(kOverwrite, check.maxKey, 0));
        const std::uint32_t value = check.radioValue(image);
        if (value < min || (max != 0 && value > max))
            return 0;
    }
    return 1;
}

int CheckModuleProductName(const FixedDataModuleFile& module, const RadioDataImage* image) {
    const std::string name = GetRadioShortModelName(image);
    for (const std::string& pattern : SplitModuleList(module.ReadString(kOverwrite, "PRD_NAME"))) {
        if (NamePatternMatches(pattern, name))
            return 1;
    }
    return 0;
}

int CheckModuleDateWindow(const FixedDataModuleFile& module, const RadioDataImage* image) {
    if (HasNoProductionDate(image))
        return 1;
    const auto begin = static_cast<std::uint32_t>(module.ReadDecimal(kOverwrite, "TIME_BEGIN", 0));
    const auto end = static_cast<std::uint32_t>(module.ReadDecimal(kOverwrite, "TIME_END", 0));
    const std::uint32_t date = GetRadioProductionDate(image);
    return begin <= date && (end == 0 || date < end) ? 1 : 0;
}

bool ModuleAppliesToRadio(const FixedDataModuleFile& module, const RadioDataImage* image) {
    return CheckModuleVersions(module, image) == 1 && CheckModuleProductName(module, image) == 1 &&
           CheckModuleDateWindow(module, image) == 1;
}

std::vector<std::string> SplitModuleList(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}
