/*
 * Reads a module's entries once in the constructor and sorts them into checked types, unchecked
 * entries and types whose blocks come from the module's file. The two getters and
 * BlocksFitTheirTypes answer from these sets afterwards, without reading the module again.
 */
#include "data/radio/ModuleEntryWalk.h"

#include <algorithm>

namespace {

constexpr std::int64_t kFirstWritableType = 3;

} // namespace

ModuleEntryWalk::ModuleEntryWalk(const FixedDataModuleFile& module, ModuleBlockSizeOf blockSizeOf) {
    for (std::int64_t n = 1; n <= module.EntryCount(); ++n) {
        std::string section = "ENTRY" + std::to_string(n);
        const std::int64_t id = module.ReadHex(section, "DTID", 0);
        // The upper bound makes the cast to 16 bits below lossless; a larger id would otherwise
        // wrap onto another data type.
        if (id < kFirstWritableType || id > 0xFFFF)
            continue;
        const auto dataId = static_cast<std::uint16_t>(id);
        const int kind = ReadModuleEntry(module, section, dataId, blockSizeOf, nullptr);
        if (kind < 0)
            continue;
        const bool copy = IsModuleCopyEntry(module, section);
        // Conditional entries are added too, before the split by kind, so a bad block of theirs
        // also fails the module.
        if (!copy)
            m_ownBlocks.Add(dataId);
        if (kind == 1)
            m_checked.Add(dataId);
        else
            m_unchecked.push_back({std::move(section), dataId, copy});
    }
    // A check later in the module decides its type as well as one before.
    std::erase_if(m_unchecked, [this](const Entry& entry) { return m_checked.Has(entry.dataId); });
}

bool ModuleEntryWalk::BlocksFitTheirTypes(const std::vector<std::uint16_t>& stored,
                                          const RejectedIdList& rejected) const {
    const std::vector<std::uint16_t> types = m_ownBlocks.Ids();
    // A module with no blocks of its own, such as one of copy entries alone, passes, since all_of
    // is true on an empty list. A type that is both stored and rejected fails.
    return std::all_of(types.begin(), types.end(), [&](std::uint16_t id) {
        return std::find(stored.begin(), stored.end(), id) != stored.end() &&
               std::find(rejected.begin(), rejected.end(), id) == rejected.end();
    });
}
