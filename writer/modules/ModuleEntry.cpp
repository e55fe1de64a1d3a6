/*
 * Ties the shared entry reader to the writer's own data-type list by handing it a size lookup. A
 * type that is unlisted, disabled or without an image block gets size 0 there.
 */
#include "writer/modules/ModuleEntry.h"

#include "writer/files/CADJFileInfo.h"
#include "writer/files/WriterDataTypes.h"

namespace zu7 {

namespace {

constexpr std::int64_t kFirstWritableType = 3;

std::int64_t ListedSize(std::uint32_t dataId) {
    return ListedBlockSize(dataId);
}

} // namespace

std::string EntrySection(std::int64_t n) {
    return "ENTRY" + std::to_string(n);
}

std::int64_t ListedBlockSize(std::int64_t id) {
    // The range test comes before the cast to 16 bits; without it, 0x10003 would wrap to 3 and be
    // taken for that type.
    const _address_t* row = id >= 0 && id <= 0xFFFF ? FindDataType(static_cast<std::uint16_t>(id)) : nullptr;
    if (row == nullptr || row->enabled == 0 || CADJFileInfo::BlockSize(static_cast<std::uint16_t>(id)) == 0)
        return 0;
    return row->size;
}

bool IsModuleWritableType(std::int64_t id) {
    // Ids 0 to 2 fail without a lookup, so an entry whose DTID defaults to 0 is not writable.
    const _address_t* row =
        id >= kFirstWritableType && id <= 0xFFFF ? FindDataType(static_cast<std::uint16_t>(id)) : nullptr;
    return row != nullptr && row->enabled != 0;
}

std::int64_t EntrySize(const FixedDataModuleFile& module, const std::string& section, std::uint32_t dataId) {
    return ModuleEntrySize(module, section, ListedBlockSize(dataId));
}

int ApplyModuleEntry(const FixedDataModuleFile& module, const std::string& section, std::uint32_t dataId,
                     _st_limited_entry* record) {
    return ReadModuleEntry(module, section, dataId, ListedSize, record);
}

ModuleEntryWalk WalkModuleEntries(const FixedDataModuleFile& module) {
    return ModuleEntryWalk(module, ListedSize);
}

} // namespace zu7
