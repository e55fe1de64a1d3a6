#include "writer/modules/FixedDataModules.h"

#include "writer/modules/BootImageSearch.h"
#include "writer/modules/ModuleApplication.h"

#include <algorithm>

namespace zu7 {

namespace {

constexpr std::uint16_t kRadioInformation = 5;

} // namespace

bool FixedDataModules::FindBootFileForRadio(const std::string& programFolder,
                                            const VersionRecord& bootVersion, const ProductData& productData,
                                            std::vector<std::uint8_t>& bootImage) {
    return zu7::FindBootFileForRadio(programFolder, bootVersion, productData, bootImage);
}

bool FixedDataModules::ApplyFixedDataModules(const std::string& programFolder, WriteJob& job) {
    m_lists.files = FixedDataModuleSet{}; // a write reads the files as they are now
    m_lists.moduleFiles.clear();
    const std::string folder = ModulesFolder(programFolder);
    // The radio information says which files are meant for the radio:
    // without it none can be chosen, and the write says so when there were
    // files to choose from.
    if (job.refusedIds.Has(kRadioInformation)) {
        WithholdModules(programFolder, job, ModulesWithheld::RadioRefused);
        return false;
    }
    if (!SelectModuleFiles(folder, job.readBackImage, m_lists.moduleFiles, m_lists.files))
        return false;
    // Every module chosen counts for the number the radio keeps, or is
    // told of, whether or not it gives a block to write.
    ApplyModuleFiles(ModuleVersionsOf(job), job, m_lists);
    return true;
}

void FixedDataModules::WithholdModules(const std::string& programFolder, WriteJob& job, ModulesWithheld why) {
    if (HoldsModuleFiles(ModulesFolder(programFolder)))
        job.modulesWithheld = why;
}

void FixedDataModules::ApplyFixedDataFile(WriteJob& job) {
    ModuleApplication(job, m_lists, ModuleVersionsOf(job)).ApplyFixedDataFile();
}

void FixedDataModules::RestorePreservedBlocks(WriteJob& job) {
    zu7::RestorePreservedBlocks(job, m_lists);
    // The write needs no module file any more; the next one reads them anew.
    m_lists.files = FixedDataModuleSet{};
}

} // namespace zu7
