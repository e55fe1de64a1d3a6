#pragma once
// A module's valid entries, found in one walk of its ENTRY sections against
// a program's block sizes: what the application of a module needs to know
// of all its entries before the first of them applies (which types its
// checks decide, which of its file's blocks its entries take bytes from)
// comes from this one reading, in both programs, so that applying a module
// of many entries costs one reading of them beside the one that chose it.
#include "data/files/DataBlockWalker.h"
#include "data/radio/FixedDataModuleEntry.h"
#include "data/radio/FixedDataModuleFile.h"
#include "data/types/DataTypeSet.h"

#include <cstdint>
#include <string>
#include <vector>

class ModuleEntryWalk {
public:
    // A plain or copy entry without a check, as the walk found it valid.
    struct Entry {
        std::string section; // "ENTRY<n>"
        std::uint16_t dataId = 0;
        bool copy = false;
    };

    // The entries on data types 3 and above that ReadModuleEntry finds
    // valid on blockSizeOf.
    ModuleEntryWalk(const FixedDataModuleFile& module, ModuleBlockSizeOf blockSizeOf);

    // The module's entries without a check, in their order, but those on a
    // type one of its checked entries writes: within the module its checks
    // decide that type, as module files rely on. Another module's entries
    // on it stand on their own.
    const std::vector<Entry>& UncheckedEntries() const { return m_unchecked; }
    // The data types the module's own conditional entries write.
    const DataTypeSet& CheckedTypes() const { return m_checked; }

    // Whether the module's file gave each block its entries take bytes from
    // (every valid entry's but a copy's, which takes the radio's own;
    // conditional entries too, since a module applies whole or not at all)
    // at its type's size: among the blocks it stored and never among those
    // it rejected (short, long, or of a type the program lacks). A block the
    // file lacks, or gives at another size, holds bytes of no module: 0xFF
    // where it falls short, the module's bytes cut off where it runs long.
    // Writing them would wipe the radio's bytes or lose the module's, so
    // such a module is passed over whole (ModuleBlocksRead::WrongSize) in
    // both programs.
    bool BlocksFitTheirTypes(const std::vector<std::uint16_t>& stored, const RejectedIdList& rejected) const;

private:
    std::vector<Entry> m_unchecked;
    DataTypeSet m_checked;
    DataTypeSet m_ownBlocks;
};
