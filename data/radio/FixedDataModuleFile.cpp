/*
 * Opens a fixed-data module, answers questions about its keys and decides whether it suits a
 * radio. The constructor reads the file once, keeping its INI part and a sum of its lines; the key
 * readers then work from memory. ReadBlocks goes back to the file through BlockLines, which
 * compares a fresh sum with the kept one, so blocks cannot come from a file that differs from the
 * keys already judged. The rules on versions, product name and date take plain values, and the
 * Check functions feed them from a radio image.
 */
#include "data/radio/FixedDataModuleFile.h"

#include "data/fields/settings/RadioInfoFields.h"
#include "data/files/DataFileText.h"
#include "data/files/FixedDataFile.h"
#include "data/radio/ModuleChoice.h"
#include "data/radio/ModuleRadioValues.h"
#include "platform/sys/core/TextUtil.h"
#include "platform/sys/files/WinPath.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace {

constexpr const char* kOverwrite = "OVERWRITE";
constexpr std::size_t kModuleLetters = 3;
// Counts the terminator of a C string, so ReadString keeps at most 259 characters.
constexpr std::size_t kValueBuffer = 260;
constexpr std::int64_t kMaxEntryCount = FixedDataIniPart::kMostEntries;

// Only the pattern's letter is folded to lower case, so radioLetter must be given in lower case.
bool LetterMatches(char letter, char radioLetter) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower == 'x' || lower == radioLetter;
}

struct VersionKeys {
    const char* minKey;
    const char* maxKey;
};

// In the order of the values ModuleVersionsInWindows takes.
constexpr std::array<VersionKeys, 3> kVersionKeys{{
    {"ARM_VER_MIN", "ARM_VER_MAX"},
    {"DSP_VER_MIN", "DSP_VER_MAX"},
    {"PRD_VER_MIN", "PRD_VER_MAX"},
}};

// The pattern need only fit the start of the name: "AB*" matches "ABCD". A star is also accepted
// past the name's end, so it matches "AB" too, while any other character there fails.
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

// A 64-bit FNV-1a sum of lines, each followed by an LF (which no line
// holds): a line changed, added, lost or moved changes it.
class LineSum {
public:
    // The closing LF keeps line boundaries in the sum: "ab", "c" and "a", "bc" feed different
    // bytes.
    void Add(std::string_view line) {
        for (char c : line)
            AddByte(static_cast<unsigned char>(c));
        AddByte('\n');
    }
    std::uint64_t Value() const { return m_value; }

private:
    static constexpr std::uint64_t kBasis = 0xCBF29CE484222325u;
    static constexpr std::uint64_t kPrime = 0x100000001B3u;
    // FNV-1a takes the exclusive or first and multiplies after. The product wraps modulo 2^64,
    // which is well defined for an unsigned type.
    void AddByte(unsigned char byte) { m_value = (m_value ^ byte) * kPrime; }
    std::uint64_t m_value = kBasis;
};

} // namespace

ModuleFileName ParseModuleFileName(const std::string& fileName) {
    return ReadModuleName(fileName, kModuleLetters);
}

bool ModulePatternMatchesRadio(const std::string& patternLetters, const RadioDataImage* image) {
    if (patternLetters.size() != 3)
        return false;
    const char band = GetRadioInfoBandType(image) == 4 ? 'u' : 'v';
    const std::uint32_t frequencyType = GetRadioInfoFrequencyType(image);
    // Frequency type 2 gives 'c', so on a radio of band type 4 the letters "huc", "hxc" and "xxx"
    // all match. A type of 26 or more has no letter, and the '\0' leaves "x" as the pattern letter
    // to match it.
    const char frequency = frequencyType < 26 ? static_cast<char>('a' + frequencyType) : '\0';
    return LetterMatches(patternLetters[0], 'h') && LetterMatches(patternLetters[1], band) &&
           LetterMatches(patternLetters[2], frequency);
}

// The name is parsed from m_path because path has been moved from by then; this relies on m_path
// being declared before m_name.
FixedDataModuleFile::FixedDataModuleFile(std::string path)
    : m_path(std::move(path)), m_name(ParseModuleFileName(PathFileName(m_path))) {
    // The keys and the sum go into locals first and are taken over only after a whole read. A file
    // that fails part-way thus leaves no keys behind, and the key readers answer with their
    // defaults. Block lines are dropped here but still counted in the sum.
    FixedDataIniPart ini;
    LineSum sum;
    m_read = ReadFixedDataFile(
        m_path, &ini, [](std::string_view) {}, [&sum](std::string_view line) { sum.Add(line); });
    if (m_read) {
        m_ini = std::move(ini);
        m_lineSum = sum.Value();
    }
}

// A missing key and a key with empty text both give an empty string, so callers cannot tell them
// apart.
std::string FixedDataModuleFile::ReadString(const std::string& section, const std::string& key) const {
    std::string value = m_ini.Get(section, key).value_or(std::string());
    if (value.size() > kValueBuffer - 1)
        value.resize(kValueBuffer - 1);
    return value;
}

// strtol stops at the first character that is no digit, so "10;18" gives 0x10, the first offset of
// a list. Text without any digits gives 0, not the default.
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

// The text "0" counts as a value, which lets an offset of 0 be given explicitly.
bool FixedDataModuleFile::HasValue(const std::string& section, const std::string& key) const {
    return !ReadString(section, key).empty();
}

bool FixedDataModuleFile::IsForced() const {
    return ReadString(kOverwrite, "EXECUTE") == "FORCED";
}

// A negative count passes through unchanged; a loop from 1 up to it simply does not run.
std::int64_t FixedDataModuleFile::EntryCount() const {
    const std::int64_t count = ReadDecimal(kOverwrite, "ENTRY_NUM", 0);
    return count > kMaxEntryCount - 1 ? kMaxEntryCount : count;
}

// The returned function holds this object and read by pointer, so both must still exist when it is
// called. Lines reach visit before the sum is complete, which is why a caller can trust them only
// after the function has returned true.
FixedDataBlockLines FixedDataModuleFile::BlockLines(ModuleBlocksRead* read) const {
    return [this, read](const FixedDataLineVisit& visit) {
        LineSum sum;
        const bool whole = m_read && ReadFixedDataFile(m_path, nullptr, visit,
                                                       [&sum](std::string_view line) { sum.Add(line); });
        ModuleBlocksRead outcome = ModuleBlocksRead::Unreadable;
        std::error_code ec;
        // A file that failed at opening is not read again, since m_read is tested first. Removed
        // is reported only when the system says plainly that the path does not exist; an error
        // while asking leaves Unreadable.
        if (whole)
            outcome = sum.Value() == m_lineSum ? ModuleBlocksRead::Whole : ModuleBlocksRead::Changed;
        else if (!std::filesystem::exists(m_path, ec) && !ec)
            outcome = ModuleBlocksRead::Removed;
        if (read != nullptr)
            *read = outcome;
        return outcome == ModuleBlocksRead::Whole;
    };
}

ModuleBlocksRead FixedDataModuleFile::ReadBlocks(RadioDataImage* image, StoredBlockList* stored,
                                                 RejectedIdList* rejected) const {
    // Without a known kind there is no form to read the blocks in, so the image is not touched.
    if (m_name.kind == ModuleKind::None)
        return ModuleBlocksRead::Unreadable;
    const FixedDataForm form =
        m_name.kind == ModuleKind::Plain ? FixedDataForm::Plain : FixedDataForm::Scrambled;
    ModuleBlocksRead read = ModuleBlocksRead::Unreadable;
    // The reason for a failure comes back through read. It starts as Unreadable, so that stands if
    // the line function is never called.
    ReadFixedDataImage(BlockLines(&read), form, image, rejected, stored);
    return read;
}

// The three values must stand in the order of kVersionKeys, for they are matched to their keys by
// index alone.
int CheckModuleVersions(const FixedDataModuleFile& module, const RadioDataImage* image) {
    return ModuleVersionsInWindows(
               module, {GetRadioArmVersion(image), GetRadioDspVersion(image), GetRadioProductVersion(image)})
               ? 1
               : 0;
}

int CheckModuleProductName(const FixedDataModuleFile& module, const RadioDataImage* image) {
    return ModuleProductNameMatches(module, GetRadioShortModelName(image)) ? 1 : 0;
}

// A radio without a production date passes whatever window the module gives; the test comes first,
// so its date is not read.
int CheckModuleDateWindow(const FixedDataModuleFile& module, const RadioDataImage* image) {
    return HasNoProductionDate(image) || ModuleDateInWindow(module, GetRadioProductionDate(image)) ? 1 : 0;
}

// Both bounds are inclusive and read as hexadecimal. A minimum of "105" with no maximum lets
// through 0x105 and above; a missing key reads as 0 and sets no limit.
bool ModuleVersionsInWindows(const FixedDataModuleFile& module,
                             const std::array<std::uint32_t, 3>& armDspProduct) {
    for (std::size_t i = 0; i < kVersionKeys.size(); ++i) {
        const auto min = static_cast<std::uint32_t>(module.ReadHex(kOverwrite, kVersionKeys[i].minKey, 0));
        const auto max = static_cast<std::uint32_t>(module.ReadHex(kOverwrite, kVersionKeys[i].maxKey, 0));
        const std::uint32_t value = armDspProduct[i];
        if (value < min || (max != 0 && value > max))
            return false;
    }
    return true;
}

// kVersionTypes runs parallel to kVersionKeys, so the two must change together. Type 3 appears
// twice when a product version window is given; ModuleRadioTypes removes the duplicate.
std::vector<std::uint16_t> ModuleIdentityTypes(const FixedDataModuleFile& module) {
    constexpr std::uint16_t kVersionTypes[] = {1, 2, 3};
    constexpr std::uint16_t kProductData = 3;
    constexpr std::uint16_t kSerialNumber = 4;
    const auto given = [&](const char* key) { return module.ReadHex(kOverwrite, key, 0) != 0; };
    std::vector<std::uint16_t> types = {kProductData};
    for (std::size_t i = 0; i < kVersionKeys.size(); ++i) {
        if (given(kVersionKeys[i].minKey) || given(kVersionKeys[i].maxKey))
            types.push_back(kVersionTypes[i]);
    }
    if (module.ReadDecimal(kOverwrite, "TIME_BEGIN", 0) != 0 || module.ReadDecimal(kOverwrite, "TIME_END", 0) != 0)
        types.push_back(kSerialNumber);
    return types;
}

bool ModuleProductNameMatches(const FixedDataModuleFile& module, const std::string& name) {
    for (const std::string& pattern : SplitModuleList(module.ReadString(kOverwrite, "PRD_NAME"))) {
        if (NamePatternMatches(pattern, name))
            return true;
    }
    return false;
}

// Dates written yyyymmdd compare as numbers in calendar order. With 20200101 to 20210101, 20201231
// is inside and 20210101 is not.
bool ModuleDateInWindow(const FixedDataModuleFile& module, std::uint32_t date) {
    const auto begin = static_cast<std::uint32_t>(module.ReadDecimal(kOverwrite, "TIME_BEGIN", 0));
    const auto end = static_cast<std::uint32_t>(module.ReadDecimal(kOverwrite, "TIME_END", 0));
    return begin <= date && (end == 0 || date < end);
}

std::vector<std::string> ListModuleFolder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // The condition sees the error of opening or of the latest increment. An error from
    // is_regular_file just leaves that entry out, because a successful increment clears it. If an
    // increment fails, the names found so far are kept.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec))
            names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return ToLowerAscii(a) < ToLowerAscii(b); });
    return names;
}

bool ModuleAppliesToRadio(const FixedDataModuleFile& module, const RadioDataImage* image) {
    return CheckModuleVersions(module, image) == 1 && CheckModuleProductName(module, image) == 1 &&
           CheckModuleDateWindow(module, image) == 1;
}

// Pieces are not trimmed, so spaces around a separator stay in them.
std::vector<std::string> SplitModuleList(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        // find gives npos after the last separator, and min turns that into the text's end. For
        // "A;;B" the pieces run 0 to 1, 2 to 2 (empty, dropped) and 3 to 4; start then becomes 5,
        // past the size of 4, and the loop ends.
        const std::size_t end = std::min(text.find(';', start), text.size());
        if (end > start)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}
