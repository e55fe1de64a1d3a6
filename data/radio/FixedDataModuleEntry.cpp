/*
 * Turns an entry's text keys into byte spans, decides whether they may be used and later matches
 * patterns against radio bytes. ReadModuleEntry resolves ids, offsets and sizes through the small
 * readers, has ModuleEntrySpansFit hold them to the block sizes its caller supplies, and fills in
 * an entry when there is a check to decide later. Entries kept this way are grouped by module
 * path, and their patterns are tested through MatchCheckPattern. ModuleRadioTypes works from the
 * keys alone, so a module can be passed over for refused data without its blocks being read.
 */
#include "data/radio/FixedDataModuleEntry.h"

#include "data/types/DataTypeRegistry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// Default for a missing offset or size key. SpanFitsBlock refuses it in either place, so an absent
// key cannot pass as offset 0.
constexpr std::int64_t kNone = -1;

struct CheckLocation {
    std::uint32_t dataId;
    std::int64_t offset;
    std::int64_t size;
    std::string data;
};

CheckLocation ReadCheckLocation(const FixedDataModuleFile& module, const std::string& section,
                                std::uint32_t dataId) {
    return {ModuleCheckId(module, section, dataId), module.ReadHex(section, "CHECK_OFFSET", kNone),
            module.ReadHex(section, "CHECK_SIZE", kNone), module.ReadString(section, "CHECK_DATA")};
}

// Some pattern covers exactly the check size: two characters for each
// byte, a "*" standing for one, and no character left over.
bool HasPatternOfSize(const std::string& patterns, std::int64_t size) {
    for (const std::string& pattern : SplitModuleList(patterns)) {
        // A star is one character but covers a whole byte, so each is counted twice. For size 3,
        // "12*34" has 5 characters and 1 star, which gives 6 = 2 * 3. Only the length is judged
        // here; characters that are not digits fail later in MatchCheckBytes.
        const auto stars = std::count(pattern.begin(), pattern.end(), '*');
        if (static_cast<std::int64_t>(pattern.size() + stars) == 2 * size)
            return true;
    }
    return false;
}

// Gives 0 to 15, or -1 for a character that is no hexadecimal digit; 'B' becomes 'b' - 'a' + 10 =
// 11.
int HexDigit(char c) {
    if (!std::isxdigit(static_cast<unsigned char>(c)))
        return -1;
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10;
}

} // namespace

// The range test comes before the cast to 16 bits, since 0x10005 would otherwise be looked up as
// type 5. The 0 returned for an unusable type makes SpanFitsBlock refuse every span in it, so
// callers need no separate test for unknown types.
std::int64_t ModuleBlockSize(std::uint32_t dataId) {
    const DataTypeRow* row =
        dataId > 0xFFFF ? nullptr : g_DataTypeList.FindRow(static_cast<std::uint16_t>(dataId));
    if (row == nullptr || row->record.enabled == 0 || row->area == BlockArea::None)
        return 0;
    return row->record.size;
}

// The order matters: once offset is known to lie in 0..blockSize-1, blockSize - offset is positive
// and cannot overflow. In a block of 16 bytes, offset 12 takes size 4 but not 5.
bool SpanFitsBlock(std::int64_t offset, std::int64_t size, std::int64_t blockSize) {
    return offset >= 0 && size >= 1 && offset < blockSize && size <= blockSize - offset;
}

// One size serves the entry's own span, each copy target and the copy source. With a block of 0x20
// bytes, OFFSET "10;18" and no SIZE, the size becomes 0x10 from the first offset; the target at
// 0x18 then has only 8 bytes left, and the entry is refused.
bool ModuleEntrySpansFit(const FixedDataModuleFile& module, const std::string& section, std::uint32_t dataId,
                         ModuleBlockSizeOf blockSizeOf) {
    const std::int64_t blockSize = blockSizeOf(dataId);
    const std::int64_t size = ModuleEntrySize(module, section, blockSize);
    if (!SpanFitsBlock(module.ReadHex(section, "OFFSET", 0), size, blockSize))
        return false;
    if (IsModuleConditionalEntry(module, section) &&
        !SpanFitsBlock(module.ReadHex(section, "CHECK_OFFSET", kNone),
                       module.ReadHex(section, "CHECK_SIZE", kNone),
                       blockSizeOf(ModuleCheckId(module, section, dataId))))
        return false;
    if (!IsModuleCopyEntry(module, section))
        return true;
    for (std::int64_t t : ModuleEntryOffsets(module, section)) {
        if (!SpanFitsBlock(t, size, blockSize))
            return false;
    }
    // The copied bytes must come from inside the source block.
    return SpanFitsBlock(ModuleCopyOffset(module, section), size,
                         blockSizeOf(ModuleCopyId(module, section, dataId)));
}

bool IsModuleConditionalEntry(const FixedDataModuleFile& module, const std::string& section) {
    return module.HasValue(section, "CHECK_OFFSET") && module.HasValue(section, "CHECK_SIZE") &&
           module.HasValue(section, "CHECK_DATA");
}

// A negative CHECK_DTID turns into a large unsigned id, "-1" into 0xFFFFFFFF, which
// ModuleBlockSize answers with 0.
std::uint32_t ModuleCheckId(const FixedDataModuleFile& module, const std::string& section,
                            std::uint32_t dataId) {
    return static_cast<std::uint32_t>(module.ReadHex(section, "CHECK_DTID", dataId));
}

std::vector<std::int64_t> ModuleEntryOffsets(const FixedDataModuleFile& module, const std::string& section) {
    const std::string text = module.ReadString(section, "OFFSET");
    if (!IsModuleCopyEntry(module, section) || text.empty())
        return {module.ReadHex(section, "OFFSET", 0)};
    std::vector<std::int64_t> offsets;
    for (const std::string& piece : SplitModuleList(text))
        offsets.push_back(std::strtol(piece.c_str(), nullptr, 16));
    // A text of separators alone, such as ";", leaves no pieces. Offset 0 keeps the list in step
    // with ReadHex, which also reads 0 from such a text.
    if (offsets.empty())
        offsets.push_back(0);
    return offsets;
}

std::int64_t ModuleEntrySize(const FixedDataModuleFile& module, const std::string& section,
                             std::int64_t blockSize) {
    const std::int64_t size = module.ReadHex(section, "SIZE", 0);
    const std::int64_t offset = module.ReadHex(section, "OFFSET", 0);
    // A negative SIZE is passed on as it is and left for SpanFitsBlock to refuse.
    if (size != 0)
        return size;
    // With a block of 0x40 bytes and OFFSET 30 this gives 0x10. An offset at or past the block's
    // end gives 0 or less, which is no valid size either.
    return offset < 0 ? 0 : blockSize - offset;
}

bool IsModuleCopyEntry(const FixedDataModuleFile& module, const std::string& section) {
    return module.HasValue(section, "COPY_OFFSET");
}

std::uint32_t ModuleCopyId(const FixedDataModuleFile& module, const std::string& section,
                           std::uint32_t dataId) {
    return static_cast<std::uint32_t>(module.ReadHex(section, "COPY_DTID", dataId));
}

std::int64_t ModuleCopyOffset(const FixedDataModuleFile& module, const std::string& section) {
    return module.ReadHex(section, "COPY_OFFSET", kNone);
}

int ReadModuleEntry(const FixedDataModuleFile& module, const std::string& section, std::uint32_t dataId,
                    ModuleBlockSizeOf blockSizeOf, _st_limited_entry* entry) {
    const std::int64_t offset = module.ReadHex(section, "OFFSET", 0);
    const std::int64_t size = ModuleEntrySize(module, section, blockSizeOf(dataId));
    const bool conditional = IsModuleConditionalEntry(module, section);
    const CheckLocation check = ReadCheckLocation(module, section, dataId);
    // This must come before the casts to 32 bits below: it proves the offsets and sizes
    // non-negative and inside their blocks, so narrowing them loses nothing.
    if (!ModuleEntrySpansFit(module, section, dataId, blockSizeOf) ||
        (conditional && !HasPatternOfSize(check.data, check.size)))
        return -1;
    if (!conditional)
        return 0;
    // A caller that only wants the entry classified may pass null; the result is the same.
    if (entry != nullptr) {
        *entry = {dataId,
                  check.dataId,
                  static_cast<std::uint32_t>(check.offset),
                  static_cast<std::uint32_t>(check.size),
                  check.data,
                  static_cast<std::uint32_t>(offset),
                  static_cast<std::uint32_t>(size),
                  module.Path(),
                  section};
    }
    return 1;
}

int ParseModuleEntry(const FixedDataModuleFile& module, const std::string& section, std::uint32_t dataId,
                     _st_limited_entry* entry) {
    return ReadModuleEntry(module, section, dataId, ModuleBlockSize, entry);
}

// Collects ids from the keys without checking spans, so an entry ParseModuleEntry would refuse
// still adds its types. An EntryCount of 0 or less leaves just the identity types and the two
// fixed ones.
std::vector<std::uint16_t> ModuleRadioTypes(const FixedDataModuleFile& module) {
    constexpr std::uint16_t kRadioInformation = 5;
    constexpr std::uint16_t kPcProgrammingInformation = 6;
    std::vector<std::uint16_t> types = ModuleIdentityTypes(module);
    types.push_back(kRadioInformation);
    types.push_back(kPcProgrammingInformation);
    const auto add = [&types](std::int64_t id) {
        if (id >= 0 && id <= 0xFFFF)
            types.push_back(static_cast<std::uint16_t>(id));
    };
    for (std::int64_t n = 1; n <= module.EntryCount(); ++n) {
        const std::string section = "ENTRY" + std::to_string(n);
        const std::int64_t id = module.ReadHex(section, "DTID", 0);
        // An entry whose own type is out of range is skipped along with its copy and check types.
        if (id < 0 || id > 0xFFFF)
            continue;
        const auto dataId = static_cast<std::uint32_t>(id);
        add(id);
        if (IsModuleCopyEntry(module, section))
            add(ModuleCopyId(module, section, dataId));
        // A CHECK_DTID given without the other check keys still counts as a type the module needs.
        if (IsModuleConditionalEntry(module, section) || module.HasValue(section, "CHECK_DTID"))
            add(ModuleCheckId(module, section, dataId));
    }
    // unique removes only neighbouring duplicates, so the sort has to come first. Types 3, 5, 6
    // and an entry writing 5 end as 3, 5, 6.
    std::sort(types.begin(), types.end());
    types.erase(std::unique(types.begin(), types.end()), types.end());
    return types;
}

bool ModuleNeedsRefused(const FixedDataModuleFile& module, const DataTypeSet& refused) {
    // With nothing refused, the walk over all entries is spared.
    if (refused.Empty())
        return false;
    const std::vector<std::uint16_t> types = ModuleRadioTypes(module);
    return std::any_of(types.begin(), types.end(), [&refused](std::uint16_t id) { return refused.Has(id); });
}

// The location is checked again, against this registry's sizes, because ReadModuleEntry may have
// filled the entry using another program's. A type without a block in the image counts as no
// match.
bool MatchCheckPattern(const _st_limited_entry& entry, const RadioDataImage* image,
                       const std::string& pattern) {
    const std::uint8_t* block = entry.checkDataId > 0xFFFF
                                    ? nullptr
                                    : GetDataAddr(static_cast<std::uint16_t>(entry.checkDataId), image);
    if (block == nullptr ||
        !SpanFitsBlock(entry.checkOffset, entry.checkSize, ModuleBlockSize(entry.checkDataId)))
        return false;
    return MatchCheckBytes(block + entry.checkOffset, entry.checkSize, pattern);
}

// The position in the pattern moves by 1 for a star and by 2 for a digit pair, while the byte
// index moves by 1. Pattern "1F*0A" over 3 bytes is read at positions 0, 2 and 3 and matches 1F,
// any byte, 0A.
bool MatchCheckBytes(const std::uint8_t* bytes, std::uint32_t count, const std::string& pattern) {
    std::size_t p = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (p < pattern.size() && pattern[p] == '*') {
            ++p;
            continue;
        }
        // Catches both a pattern that has run out and a single digit left at its end, before
        // pattern[p + 1] is read.
        if (p + 1 >= pattern.size())
            return false;
        const int high = HexDigit(pattern[p]);
        const int low = HexDigit(pattern[p + 1]);
        if (high < 0 || low < 0 || bytes[i] != high * 16 + low)
            return false;
        p += 2;
    }
    return true;
}

// The groups hold pointers into the vector passed in, so it must outlive them and must not grow or
// be reordered while they are in use. Modules come out in the order of their path strings, not in
// the order they were kept.
ModuleEntriesByPath GroupModuleEntries(const std::vector<_st_limited_entry>& entries) {
    ModuleEntriesByPath groups;
    for (const _st_limited_entry& entry : entries)
        groups[entry.modulePath].push_back(&entry);
    return groups;
}
