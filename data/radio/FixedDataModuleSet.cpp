/*
 * Looks a module file up by its path text and constructs it on the first miss.
 */
#include "data/radio/FixedDataModuleSet.h"

const FixedDataModuleFile& FixedDataModuleSet::Module(const std::string& path) {
    std::unique_ptr<FixedDataModuleFile>& module = m_modules[path];
    if (module == nullptr)
        module = std::make_unique<FixedDataModuleFile>(path);
    return *module;
}
