#pragma once
// One ENTRY section of a module as the writer reads it, against the
// writer's own data-type list: which bytes of which data type it changes,
// from the module's fixed data or copied from the radio's own data, and for
// a conditional entry where the deciding bytes are and what they must be.
#include "data/radio/FixedDataModuleEntry.h"
#include "data/radio/FixedDataModuleFile.h"
#include "data/radio/ModuleEntryWalk.h"
#include "writer/files/WriterFixedData.h"

#include <cstdint>
#include <string>

namespace zu7 {

// "ENTRY<n>".
std::string EntrySection(std::int64_t n);

// The block size of the type in the writer's data-type list; 0 when the
// list lacks it, disables it or the writer's image has no block for it, as
// ModuleEntrySpansFit takes it.
std::int64_t ListedBlockSize(std::int64_t id);
// A type an entry may change: 3 or above, in the list and enabled there.
bool IsModuleWritableType(std::int64_t id);

// SIZE, or the rest of the block from OFFSET when SIZE is 0.
std::int64_t EntrySize(const FixedDataModuleFile& module, const std::string& section, std::uint32_t dataId);

// 1 for a valid conditional entry (record filled when given), 0 for a valid
// unconditional one, -1 for an invalid one: bytes outside their block, no
// CHECK_DATA alternative of exactly the check size, a copy whose target
// offsets or source leave their blocks (ReadModuleEntry on the writer's
// list).
int ApplyModuleEntry(const FixedDataModuleFile& module, const std::string& section, std::uint32_t dataId,
                     _st_limited_entry* record);

// The module's valid entries on the writer's list, walked once
// (ModuleEntryWalk).
ModuleEntryWalk WalkModuleEntries(const FixedDataModuleFile& module);

} // namespace zu7
