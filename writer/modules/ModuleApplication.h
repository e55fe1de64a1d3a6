#pragma once
// Applying the chosen modules once their blocks were read back: each
// module's fixed data changes the read-back image entry by entry (the
// conditional entries deciding on the radio's bytes as they were read), the
// module number goes into the PC programming information, and the blocks to
// write are copied into the write image.
//
// A module applies whole or not at all: its fixed data is read once, before
// any of its entries, and only when its file still reads as the write
// first read it and gives every block its entries write from at its type's
// size; then its unconditional entries apply, then each conditional one its
// own check lets through, as in HS730. Which modules apply, the number stored and what the
// write's result says of the modules not applied follow ModuleNumberRecord,
// as in HS730; the writer's log says it too.
//
// A module counts only when all of it reached the radio: one that reads a
// data type the radio refused to give (ModuleRadioTypes: the identity it is
// chosen and checked by, the module number, a block an entry writes into,
// copies from or checks) is passed over, as in HS730, and the next write
// tries it again.
//
// A block goes to the radio only when the radio gave it back or an applied
// entry filled it whole: any other block of the read-back image holds 0xFF,
// not the radio's data, and writing it would wipe what the radio holds.
#include "data/radio/ModuleEntryWalk.h"
#include "data/radio/ModuleNumberRecord.h"
#include "writer/files/CADJFileInfo.h"
#include "writer/files/WriterFixedData.h"
#include "writer/modules/ModuleGates.h"
#include "writer/modules/ModuleRadio.h"
#include "writer/modules/ModuleSelection.h"
#include "writer/write/WriteJob.h"

namespace zu7 {

class ModuleApplication {
public:
    ModuleApplication(WriteJob& job, ModuleLists& lists, const ModuleVersions& versions);

    // Unless the radio fails the fixed-data gate or its PC programming
    // information was not read back (then nothing is written at all, and
    // the job's modulesWithheld says the latter): the modules' entries,
    // then the module number to store (ModuleNumberRecord) into it. The
    // job's moduleNotices tell of the modules not applied.
    void ApplyFixedDataFile();

private:
    // Whole when the module applied; else why it was passed over, and
    // nothing of it applied.
    ModuleBlocksRead ApplyModule(const FixedDataModuleFile& module, const ModuleEntriesByPath& conditional);
    // Reads the module's fixed data into the fixed-data image; WrongSize
    // when a block its entries write from is missing or not of its type's
    // size.
    ModuleBlocksRead LoadFixedData(const FixedDataModuleFile& module, const ModuleEntryWalk& entries);
    // Its unconditional entries, whatever other modules' conditional
    // entries write.
    void ApplyEntries(const FixedDataModuleFile& module, const ModuleEntryWalk& entries);
    // One conditional entry: the first CHECK_DATA alternative that matches decides.
    void ApplyEntriesFromFixedData(const FixedDataModuleFile& module, const _st_limited_entry& record);
    // Bytes of the module's fixed data; nothing when the fixed data lacks the block.
    void CopyFromFixedData(std::uint16_t id, std::int64_t offset, std::int64_t size);
    // A copy entry: the radio's own bytes, as read back, to each OFFSET.
    void CopyFromRadio(const FixedDataModuleFile& module, const std::string& section, std::uint16_t id);
    void Changed(std::uint16_t id, std::int64_t offset, std::int64_t size);
    bool Read(std::uint16_t id) const;
    bool Refused(std::uint16_t id) const;

    WriteJob& m_job;
    ModuleLists& m_lists;
    ModuleVersions m_versions;
    ModuleRadio m_radio;
    CADJFileInfo m_before; // the read-back image before any entry
    CADJFileInfo m_fixedData;
    StoredIdList m_fixedDataIds; // the blocks the loaded fixed data holds
};

// Copies the blocks to write from the read-back image into the write image
// and selects them; the write list keeps only those.
void RestorePreservedBlocks(WriteJob& job, const ModuleLists& lists);

} // namespace zu7
