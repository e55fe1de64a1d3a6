#pragma once
// The writer's fixed-data modules and boot image search, as the write
// sequence calls them on the write thread of an interactive write. It keeps
// the modules chosen and their entries from one call of the run to the next.
#include "writer/modules/ModuleSelection.h"
#include "writer/write/FixedDataModuleHost.h"

namespace zu7 {

class FixedDataModules : public FixedDataModuleHost {
public:
    bool FindBootFileForRadio(const std::string& programFolder, const VersionRecord& bootVersion,
                              const ProductData& productData, std::vector<std::uint8_t>& bootImage) override;
    bool ApplyFixedDataModules(const std::string& programFolder, WriteJob& job) override;
    void WithholdModules(const std::string& programFolder, WriteJob& job, ModulesWithheld why) override;
    void ApplyFixedDataFile(WriteJob& job) override;
    void RestorePreservedBlocks(WriteJob& job) override;

    const ModuleLists& Lists() const { return m_lists; }

private:
    ModuleLists m_lists;
};

} // namespace zu7
