#pragma once
// One application of the collected fixed-data modules to the outgoing image
// of a write. It owns the work images: the module image each module's blocks
// are read into, and a snapshot of the outgoing image as it was before any
// module touched it, the data being written, against which the conditional
// entries on the types the write sends are checked. A check on a type the
// write does not send is decided on the radio's own bytes, read back: they
// are what the radio keeps there, while the outgoing image holds the
// document's bytes, which never reach the radio.
//
// A module applies whole or not at all: its blocks are read once, before
// any of its entries, and only when its file still reads as the write first
// read it and gives every block its entries write from at its type's size;
// then its plain and copy entries apply, then each conditional one its own
// check lets through.
#include "data/image/RadioImageHolder.h"
#include "data/radio/FixedDataModules.h"
#include "data/radio/ModuleEntryWalk.h"
#include "data/types/DataTypeSet.h"

#include <set>

class FixedDataModuleApplication {
public:
    // readBack holds the radio's data of every type a module applied here
    // reads: one that reads a type the radio refused is passed over before
    // it comes here (ModuleNeedsRefused).
    FixedDataModuleApplication(const RadioDataImage* readBack, RadioDataImage* outgoing,
                               ModuleWritePlan& plan);

    // Reads the module's blocks, then applies its plain and copy entries and
    // the conditional entries given (those the write kept of it, in their
    // order). Whole when it applied; otherwise nothing of it is applied.
    ModuleBlocksRead ApplyModule(const FixedDataModuleFile& module,
                                 const std::vector<const _st_limited_entry*>& conditional);

    // The data types an applied entry wrote into, in ascending order.
    const std::set<std::uint32_t>& ChangedIds() const { return m_changed; }

private:
    // Reads the module's blocks into the module image; WrongSize when one
    // its entries write from is missing or not of its type's size.
    ModuleBlocksRead LoadModule(const FixedDataModuleFile& module, const ModuleEntryWalk& entries);
    // The plain and copy entries of the module, whatever other modules'
    // conditional entries write to their types.
    void ApplyModuleEntries(const FixedDataModuleFile& module, const ModuleEntryWalk& entries);
    // The first pattern of the entry that matches decides. On a type the
    // write sends, the data being written are matched: the module's bytes
    // are written when the radio's current data match the pattern too,
    // else the radio's current bytes are kept. On any other type the
    // radio's current data alone are matched, and the module's bytes are
    // written where they match.
    void ApplyConditionalEntry(const FixedDataModuleFile& module, const _st_limited_entry& entry);

    // Before an entry first writes a type the plan does not send, its block
    // is filled with the radio's current data, so that only the entry's span
    // changes what the radio holds.
    void MakeWritable(std::uint32_t id, bool appendToPlan);
    void CopySpan(std::uint32_t id, std::int64_t offset, const RadioDataImage* source, std::uint32_t sourceId,
                  std::int64_t sourceOffset, std::int64_t size, bool appendToPlan);
    // Copies from the read-back image to each target offset; true when any
    // offset was copied.
    bool ApplyCopy(const FixedDataModuleFile& module, const std::string& section, std::uint32_t id,
                   std::int64_t size, bool appendToPlan);

    const RadioDataImage* m_readBack;
    RadioDataImage* m_outgoing;
    ModuleWritePlan& m_plan;
    RadioImageHolder m_module;
    RadioImageHolder m_snapshot;
    // The data types the write sends as planned, before any module.
    DataTypeSet m_sent;
    std::set<std::uint32_t> m_filled;
    std::set<std::uint32_t> m_changed;
};
