#pragma once
// One application of the collected fixed-data modules to the outgoing image
// of a write. It owns the work images: the module image each module's blocks
// are read into, and a snapshot of the outgoing image as it was before any
// module touched it, against which the conditional entries are checked.
#include "data/image/RadioImageHolder.h"
#include "data/radio/FixedDataModules.h"

#include <set>

class FixedDataModuleApplication {
public:
    FixedDataModuleApplication(const RadioDataImage* readBack, RadioDataImage* outgoing,
                               ModuleWritePlan& plan);

    // The plain and copy entries of one module whose blocks are in the
    // module image; data types the conditional entries decide are left out.
    void ApplyModuleEntries(const FixedDataModuleFile& module, const FixedDataModuleLists& job);
    // The first pattern of the entry that matches the data being written
    // decides: the module's bytes are written when the radio's current data
    // matches it too, else the radio's current bytes are kept.
    void ApplyConditionalEntry(const FixedDataModuleFile& module, const _st_limited_entry& entry);

    // Makes the module image the outgoing image with the module's blocks
    // read over it; false when they cannot be read.
    bool LoadModule(const FixedDataModuleFile& module);

    // The data types an applied entry wrote into, in ascending order.
    const std::set<std::uint32_t>& ChangedIds() const { return m_changed; }

private:
    // Before an entry first writes a type the plan does not send, its block
    // is filled with the radio's current data, so that only the entry's span
    // changes what the radio holds.
    void MakeWritable(std::uint32_t id, bool appendToPlan);
    // An outgoing block changed: the module image, which took the outgoing
    // image's tag buffer, no longer holds what loading it again would give
    // when the block lies in that buffer.
    void Changed(std::uint32_t id);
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
    const FixedDataModuleFile* m_loaded = nullptr; // the module the module image holds as loaded now
    RadioImageHolder m_snapshot;
    std::set<std::uint32_t> m_filled;
    std::set<std::uint32_t> m_changed;
};
