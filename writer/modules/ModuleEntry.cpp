#include "writer/modules/ModuleEntry.h"

#include "writer/files/CADJFileInfo.h"
#include "writer/files/WriterDataTypes.h"

#include <algorithm>

namespace zu7 {

namespace {

constexpr std::int64_t kFirstWritableType = 3;
constexpr std::int64_t kAbsent = -1;

// Every "*" stands for a byte, every other byte takes two characters.
bool HasAlternativeOfSize(const std::string& checkData, std::int64_t checkSize) {
    for (const std::string& alternative : SplitModuleList(checkData)) {
        const auto stars = std::count(alternative.begin(), alternative.end(), '*');
        if (static_cast<std::int64_t>(alternative.size()) + stars == 2 * checkSize)
            return true;
    }
    return false;
}

std::int64_t ListedSize(std::uint32_t dataId) {
    return ListedBlockSize(dataId);
}

} // namespace

std::string EntrySection(std::int64_t n) {
    return "ENTRY" + std::to_string(n);
}

std::int64_t ListedBlockSize(std::int64_t id) {
    const _address_t* row = id >= 0 && id <= 0xFFFF ? FindDataType(static_cast<std::uint16_t>(id)) : nullptr;
    if (row == nullptr || row->enabled == 0 || CADJFileInfo::BlockSize(static_cast<std::uint16_t>(id)) == 0)
        return 0;
    return row->size;
}

bool IsModuleWritableType(std::int64_t id) {
    const _address_t* row =
        id >= kFirstWritableType && id <= 0xFFFF ? FindDataType(static_cast<std::uint16_t>(id)) : nullptr;
    return row != nullptr && row->enabled != 0;
}

std::int64_t EntrySize(const FixedDataModuleFile& module, const std::string& section, std::uint32_t dataId) {
    return ModuleEntrySize(module, section, ListedBlockSize(dataId));
}

int ApplyModuleEntry(const FixedDataModuleFile& module, const std::string& section, std::uint32_t dataId,
                     _st_limited_entry* record) {
    const std::int64_t offset = module.ReadHex(section, "OFFSET", 0);
    const std::int64_t size = EntrySize(module, section, dataId);
    const std::uint32_t checkId = ModuleCheckId(module, section, dataId);
    const std::int64_t checkOffset = module.ReadHex(section, "CHECK_OFFSET", kAbsent);
    const std::int64_t checkSize = module.ReadHex(section, "CHECK_SIZE", kAbsent);
    const std::string checkData = module.ReadString(section, "CHECK_DATA");
    const bool conditional = IsModuleConditionalEntry(module, section);
    if (!ModuleEntrySpansFit(module, section, dataId, ListedSize) ||
        (conditional && !HasAlternativeOfSize(checkData, checkSize)))
        return -1;
    if (!conditional)
        return 0;
    if (record != nullptr) {
        *record = {dataId,
                   checkId,
                   static_cast<std::uint32_t>(checkOffset),
                   static_cast<std::uint32_t>(checkSize),
                   checkData,
                   static_cast<std::uint32_t>(offset),
                   static_cast<std::uint32_t>(size),
                   module.Path(),
                   section};
    }
    return 1;
}

} // namespace zu7
